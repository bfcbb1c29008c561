#pragma once

#include "app/sessionflow.h"
#include "model/session.h"
#include "support/controls.h"
#include "support/scripteddialogs.h"
#include "ui/identify/identificationwindow.h"
#include "ui/questionnaire/criterionrow.h"
#include "ui/questionnaire/questionnairewindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

// The whole program without a person: the flow of windows as the
// application runs it, with scripted answers to its questions.
struct Program
{
    ScriptedDialogs dialogs;
    SessionFlow flow{dialogs};
    QSignalSpy finished{&flow, &SessionFlow::finished};

    // Fills the identification window and presses "OK - Begin!". The
    // questionnaire, or nothing when the session did not start. Answers to
    // the questions on the way (an existing file) must be queued first.
    QuestionnaireWindow *begin(const QString &subjects, const QString &cars,
                               const QString &fileName,
                               kelvra::FileMode mode = kelvra::FileMode::Overwrite)
    {
        flow.start();
        IdentificationWindow *identify = flow.identify();
        QApplication::setActiveWindow(identify);
        if (!QTest::qWaitForWindowActive(identify))
            qFatal("the identification window did not become active");
        child<QLineEdit>(identify, "Nsubjects")->setText(subjects);
        child<QLineEdit>(identify, "Nauto")->setText(cars);
        child<QRadioButton>(identify, mode == kelvra::FileMode::Append ? "append" : "Overwrite")
            ->setChecked(true);
        child<QLineEdit>(identify, "filename")->setText(fileName);
        QTest::mouseClick(child<QPushButton>(identify, "Command1"), Qt::LeftButton);
        QuestionnaireWindow *response = flow.response();
        if (response)
            QApplication::setActiveWindow(response);
        return response;
    }

    // The same, for a session that must start.
    QuestionnaireWindow *open(const QString &subjects, const QString &cars, const QString &fileName)
    {
        QuestionnaireWindow *response = begin(subjects, cars, fileName);
        if (!response)
            qFatal("the questionnaire did not open");
        return response;
    }

    // Answers every cell with the same choices, moving with "Next".
    void answerAll(QuestionnaireWindow *response, int choice, int subjects, int cars)
    {
        for (int i = 0; i < subjects * cars; ++i) {
            for (int k = 1; k <= 6; ++k)
                response->criterionRow(k)->option(choice)->click();
            if (i + 1 < subjects * cars)
                child<QPushButton>(response, "Successivo")->click();
        }
    }

    // A mouse click, so a text box that has the focus loses it first.
    void exit(QuestionnaireWindow *response)
    {
        QTest::mouseClick(child<QPushButton>(response, "Fine"), Qt::LeftButton);
    }

    QStringList prompts() const
    {
        QStringList list;
        for (const auto &q : dialogs.questions)
            list << q.prompt;
        return list;
    }
};
