#pragma once
// Runs a window test on one offscreen screen of a chosen size: the program fits every window
// within its screen, so a test that lays out a window larger than the offscreen platform's
// own screen (800x600) asks for a screen that holds it. Use in place of QTEST_MAIN.
#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSize>
#include <QTemporaryDir>
#include <QtTest>

// The screen a test runs on: ZILMORA_TEST_SCREEN as "WxH" or "WxH@scale" ("1920x1080@1.5":
// 1920x1080 pixels at 150 %), else `fallback` at 100 %.
struct TestScreen {
    QSize pixels;
    double scale = 1.0;
};

inline TestScreen testScreen(QSize fallback)
{
    TestScreen screen{fallback};
    const QString asked = QString::fromLocal8Bit(qgetenv("ZILMORA_TEST_SCREEN"));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(R"(^(\d+)x(\d+)(?:@([\d.]+))?$)")).match(asked);
    if (m.hasMatch()) {
        screen.pixels = QSize(m.captured(1).toInt(), m.captured(2).toInt());
        if (m.hasCaptured(3))
            screen.scale = m.captured(3).toDouble();
    }
    return screen;
}

// `pixels`: the screen's size in pixels; `scale`: the desktop's scaling (1.5 at 150 %), the
// windows seeing pixels / scale.
template <class Test>
int runOnScreen(int argc, char **argv, QSize pixels, double scale = 1.0)
{
    QTemporaryDir dir;
    QFile config(dir.filePath(QStringLiteral("screen.json")));
    if (!dir.isValid() || !config.open(QIODevice::WriteOnly))
        return 2;
    config.write(QStringLiteral(R"({"screens":[{"name":"test","x":0,"y":0,"width":%1,"height":%2,)"
                                R"("logicalDpi":%3,"logicalBaseDpi":96,"dpr":%4}]})")
                     .arg(pixels.width())
                     .arg(pixels.height())
                     .arg(96 * scale)
                     .arg(scale)
                     .toUtf8());
    config.close();
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen:configfile=") + config.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    Test test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
