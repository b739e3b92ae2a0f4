#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

/// Gives every test process empty data and settings folders, so that no test meets the saves of another, or yours.
class FreshHome : public testing::Environment {
public:
    void SetUp() override {
        ASSERT_NE(mkdtemp(folder_.data()), nullptr);
        setenv("XDG_DATA_HOME", (folder_ + "/data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder_ + "/config").c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

private:
    std::string folder_ = testing::TempDir() + "vorulent-XXXXXX";
};

const testing::Environment* const freshHome = testing::AddGlobalTestEnvironment(new FreshHome);

} // namespace
