/*
 * Runs either a child role or GoogleTest.
 */
#include "childmode.h"
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Negative means no child was asked for; 0 still exits here.
    if (const int child = kelvara::test::runChildIfAsked(argc, argv); child >= 0)
        return child;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
