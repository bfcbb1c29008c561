#include "ui/kit/programicon.h"

#include <QImage>
#include <QtTest>

// The window icon comes from the same SVG drawing as the installed desktop
// icon; these checks fail when that drawing is missing or cannot be rendered
// (an empty or transparent icon), at every size a window system asks for.
class TestProgramIcon : public QObject
{
    Q_OBJECT
private slots:
    void drawnAtEverySize_data();
    void drawnAtEverySize();
};

void TestProgramIcon::drawnAtEverySize_data()
{
    QTest::addColumn<int>("side");
    for (const int side : {16, 32, 48, 256})
        QTest::addRow("%d px", side) << side;
}

void TestProgramIcon::drawnAtEverySize()
{
    QFETCH(int, side);
    const QIcon icon = programIcon();
    QVERIFY(!icon.isNull());
    const QImage image = icon.pixmap(side, side).toImage();
    QCOMPARE(image.size(), QSize(side, side));

    // Points of the 32-unit drawing: the border, the yellow ground beside the
    // letter, and the letter's upright stroke.
    auto at = [&](double x, double y) {
        return image.pixelColor(int(x * side / 32), int(y * side / 32));
    };
    QCOMPARE(at(0.2, 16), QColor(Qt::black));
    QCOMPARE(at(4, 28), QColor(255, 255, 0));
    QCOMPARE(at(11.5, 16), QColor(Qt::black));
    QCOMPARE(at(24, 16), QColor(255, 255, 0));
}

QTEST_MAIN(TestProgramIcon)
#include "tst_programicon.moc"
