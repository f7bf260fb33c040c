// The game keeps its state in statics, as one run of the program does. So every test gets a process of
// its own: ctest starts one for each, and a run by hand that selects several starts them from here.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
/// The font configuration and the graphics driver never free what they set up.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libEGL\nleak:_dri.so\n";
}

/// Libraries stay loaded, or the leak check could not tell the driver's memory from the game's.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif

namespace {

/// Collects the selected tests' names and skips them, unless there is only one.
class Selection final : public testing::Environment {
public:
    explicit Selection(std::vector<std::string>& names) : names_(names) {}

    void SetUp() override {
        testing::UnitTest& tests = *testing::UnitTest::GetInstance();
        if (tests.test_to_run_count() <= 1) {
            return;
        }
        for (int s = 0; s < tests.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *tests.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                if (const testing::TestInfo& test = *suite.GetTestInfo(t); test.should_run()) {
                    names_.push_back(std::string(suite.name()) + "." + test.name());
                }
            }
        }
        delete tests.listeners().Release(tests.listeners().default_result_printer());
        GTEST_SKIP();
    }

private:
    std::vector<std::string>& names_;
};

bool passesAlone(const std::string& name) {
    const std::string filter = "--gtest_filter=" + name;
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        execl("/proc/self/exe", "test", filter.c_str(), "--gtest_brief=1", nullptr);
        _exit(127);
    }
    int status = -1;
    waitpid(child, &status, 0);
    return status == 0;
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    std::vector<std::string> names;
    testing::AddGlobalTestEnvironment(new Selection(names)); // GoogleTest takes it over.
    const int result = RUN_ALL_TESTS();
    if (names.empty()) {
        return result;
    }
    std::size_t failed = 0;
    for (const std::string& name : names) {
        if (!passesAlone(name)) {
            std::printf("FAILED: %s\n", name.c_str());
            ++failed;
        }
    }
    std::printf("%zu passed, %zu failed\n", names.size() - failed, failed);
    return failed == 0 ? 0 : 1;
}
