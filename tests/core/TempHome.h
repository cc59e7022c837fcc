#pragma once
// Base of the library tests that write the data folder: HOME points at a fresh folder for the
// length of a test and comes back afterwards.
#include <QByteArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class TempHomeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("HOME", oldHome); }

    QTemporaryDir home;
    QByteArray oldHome;
};
