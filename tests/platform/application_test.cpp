#include "platform/application.h"

#include <QApplication>
#include <QIcon>

#include <gtest/gtest.h>

TEST(PrepareApplication, NameVersionAndIcon) {
    platform::PrepareApplication(*qApp);
    EXPECT_EQ(QCoreApplication::applicationName(), "Pondrigo");
    EXPECT_EQ(QCoreApplication::applicationVersion(), "1.00");
    EXPECT_EQ(QApplication::windowIcon().availableSizes(), (QList<QSize>{QSize(32, 32), QSize(16, 16)}));
    EXPECT_TRUE(qApp->quitOnLastWindowClosed());
}
