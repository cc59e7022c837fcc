#pragma once
// The calculator items of every window follow one rule: the first desktop calculator of the
// known list found on the PATH starts, without arguments; none found, the message box says
// so. checkCalculatorItem() runs an item against a PATH of stand-in scripts.
#include "Platform.h"
#include "QueuedAnswers.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

inline void checkCalculatorItem(QAction *item)
{
    const QByteArray oldPath = qgetenv("PATH");
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    qputenv("PATH", bin.path().toLocal8Bit());
    struct RestorePath {
        QByteArray path;
        ~RestorePath() { qputenv("PATH", path); }
    } restore{oldPath};

    // None installed: the message.
    QueuedAnswers::takeShown();
    QueuedAnswers::message();
    item->trigger();
    QList<QueuedAnswers::Shown> shown = QueuedAnswers::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].box, QueuedAnswers::Box::Message);
    QCOMPARE(shown[0].text, Platform::kNoCalculator);

    // Two installed: the earlier of the list starts, with no arguments, and nothing is said.
    const QString marker = bin.filePath(QStringLiteral("started"));
    for (const QString &name : {QStringLiteral("xcalc"), QStringLiteral("galculator")}) {
        QFile script(bin.filePath(name));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\necho \"%1 $#\" > '%2'\n").arg(name, marker).toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    item->trigger();
    auto started = [&marker] {
        QFile f(marker);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QTRY_COMPARE_WITH_TIMEOUT(started(), QByteArray("galculator 0\n"), 10000);
    QVERIFY(QueuedAnswers::takeShown().isEmpty());
}
