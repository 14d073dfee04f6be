#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

namespace
{
/** No test sees the presets or the zoom that another has left. */
class EmptyHomeForEachTest : public testing::EmptyTestEventListener
{
public:
    explicit EmptyHomeForEachTest (test::Sandbox& box) : sandbox (box) {}
    void OnTestStart (const testing::TestInfo&) override { sandbox.emptyHome(); }

private:
    test::Sandbox& sandbox;
};
} // namespace

int main (int argc, char** argv)
{
    test::Sandbox sandbox;
    testing::InitGoogleTest (&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append (new EmptyHomeForEachTest (sandbox));
    return RUN_ALL_TESTS();
}
