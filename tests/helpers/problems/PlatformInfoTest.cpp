#include "helpers/problems/PlatformInfo.h"

#include <gtest/gtest.h>

#include <QString>
#include <QSysInfo>

TEST(PlatformInfo, OSVersionNameIsProductAndKernel)
{
    EXPECT_EQ(getOSVersionName(),
              QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::kernelVersion()
                  + QStringLiteral(")"));
    EXPECT_TRUE(getOSVersionName().endsWith(QSysInfo::kernelVersion() + ")"));
}
