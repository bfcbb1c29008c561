/*
 * Opens a QuestionnaireWindow the way "OK - Begin!" does: a session is begun from a setup, and the
 * window is built on that session, its AnswerSteps and scripted dialogs. The window is then shown
 * and made active. Tests drive it as an operator would, with keys sent to the focused widget and
 * mouse clicks on named buttons, car buttons, grid cells and grid headers, and with options
 * clicked row by row. Helpers read back the captions, the grid's text and colours, each row's
 * chosen option and the answers stored in the session. The window fails fatally if it cannot
 * become active.
 */
#pragma once

#include "model/answersteps.h"
#include "model/session.h"
#include "support/controls.h"
#include "support/scripteddialogs.h"
#include "ui/grid/cellgrid.h"
#include "ui/questionnaire/carbutton.h"
#include "ui/questionnaire/criterionrow.h"
#include "ui/questionnaire/questionnairewindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <initializer_list>
#include <memory>
#include <optional>

// A questionnaire opened as "OK - Begin!" opens it, with the session that the
// application keeps for the run.
struct Questionnaire
{
    // Declared before window so they outlive it, since members are destroyed in reverse order.
    ScriptedDialogs dialogs;
    kelvra::Session session;
    kelvra::AnswerSteps steps{session};
    std::unique_ptr<QuestionnaireWindow> window;

    explicit Questionnaire(const kelvra::SessionSetup &setup,
                           std::optional<FileRead> fileRead = std::nullopt)
    {
        // The session is begun before the window is built on it.
        session.Begin(setup);
        window = std::make_unique<QuestionnaireWindow>(steps, session, setup, std::move(fileRead),
                                                       dialogs);
        window->show();
        // The window must be active so that focus and key presses reach its controls.
        QApplication::setActiveWindow(window.get());
        if (!QTest::qWaitForWindowActive(window.get()))
            qFatal("questionnaire did not become active");
    }
    Questionnaire(const char *subjects, const char *cars)
        : Questionnaire(setupFor(subjects, cars, QStringLiteral("no-such-file.txt")))
    {
    }

    // What "OK - Begin!" hands over for these counts and file name.
    static kelvra::SessionSetup setupFor(const char *subjects, const char *cars,
                                         const QString &fileName)
    {
        kelvra::SessionSetup setup;
        setup.site = "Velmorant";
        setup.date = "03-12-1999";
        setup.subjects = subjects;
        setup.cars = cars;
        setup.fileName = fileName.toStdString();
        return setup;
    }

    // A key as the operator presses it: to whatever has the focus.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // With nothing focused the key goes to the window itself.
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : window.get(), Qt::Key(key), modifiers);
    }
    // Both position captions, "car|subject".
    QString caption() const
    {
        return QString::fromStdString(window->carCaption()) + QLatin1Char('|') +
               QString::fromStdString(window->subjectCaption());
    }
    QWidget *focusRow() const
    {
        QWidget *focus = QApplication::focusWidget();
        // The widget holding the focused control, or null when nothing has the focus.
        return focus ? focus->parentWidget() : nullptr;
    }

    template <typename T> T *child(const char *name) const
    {
        // The global helper stops the test when no control has that name.
        return ::child<T>(window.get(), name);
    }
    QString carCaption() const { return child<QLabel>("WaveNumber")->text(); }
    QString subjectCaption() const { return child<QLabel>("subjnumber")->text(); }
    CellGrid *grid() const { return window->grid(); }

    QString gridText(int row, int col) const { return grid()->text(row, col); }
    QColor gridColor(int row, int col) const { return grid()->cellBackColor(row, col); }
    void click(const char *button)
    {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    }
    void clickCar(int car) { QTest::mouseClick(window->carButton(car), Qt::LeftButton); }
    // Rows and columns count from 1. A positive pair clicks the centre of model cell (row-1,
    // col-1). Row 0 clicks the middle of column col's horizontal header section, so clickGrid(0,
    // 3) hits section 2. Any other pair clicks a vertical header section.
    void clickGrid(int row, int col)
    {
        CellGrid *g = grid();
        if (row >= 1 && col >= 1) {
            const QRect rect = g->visualRect(g->model()->index(row - 1, col - 1));
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, rect.center());
        } else if (row == 0 && col >= 1) {
            QHeaderView *header = g->horizontalHeader();
            const int x =
                header->sectionViewportPosition(col - 1) + header->sectionSize(col - 1) / 2;
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(x, header->height() / 2));
        } else {
            QHeaderView *header = g->verticalHeader();
            const int y =
                header->sectionViewportPosition(row - 1) + header->sectionSize(row - 1) / 2;
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->width() / 2, y));
        }
    }
    void choose(std::initializer_list<int> choices)
    {
        // Criteria count from 1 in list order, and a choice of 0 or less leaves that row
        // untouched, so {0, 3} clicks only option 3 of criterion 2.
        int k = 1;
        for (int choice : choices) {
            if (choice > 0)
                window->criterionRow(k)->option(choice)->click();
            ++k;
        }
    }
    QList<int> rowChoices() const
    {
        QList<int> choices;
        for (int k = 1; k <= 6; ++k) {
            int chosen = 0;
            // A row with nothing selected reports 0; if several options read as selected, the
            // highest wins.
            for (int choice = 1; choice <= 5; ++choice)
                if (window->criterionRow(k)->isOptionSelected(choice))
                    chosen = choice;
            choices << chosen;
        }
        return choices;
    }
    QList<int> stored(int s, int c) const
    {
        QList<int> values;
        // Read from the session, not the window, for cell s, c and criteria 1 to 6.
        for (int k = 1; k <= 6; ++k)
            values << session.answers(s, c, k);
        return values;
    }
    // The palette's Window role, which is the background colour the widget is given.
    QColor background(QWidget *widget) const { return widget->palette().color(QPalette::Window); }
};
