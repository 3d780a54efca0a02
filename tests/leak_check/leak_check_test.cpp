// The leak check at exit: what the sanitizer build's options let it see.
// planted_leaks says which of its blocks are leaks and which are held
// through thread-local variables.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct ProgramRun {
  // Stays -1 when the program could not be started or the shell was ended by a signal.
  int exitCode = -1;
  std::string output;
};

ProgramRun runPlantedLeaks() {
  // The quotes keep paths with spaces whole. Standard error is joined in because the sanitizer
  // reports there, while the worker's line goes to standard output.
  const std::string command = std::string("'") + PLANTED_LEAKS + "' '" + THREAD_LOCAL_HOLDER + "' 2>&1";
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> chunk{};
  while (const std::size_t read = std::fread(chunk.data(), 1, chunk.size(), pipe)) run.output.append(chunk.data(), read);
  const int status = pclose(pipe);
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  return run;
}

class LeakCheck : public testing::Test {
 protected:
  // Runs the program once for the suite; the tests only read the stored result.
  static void SetUpTestSuite() { run = runPlantedLeaks(); }
  static bool reports(int size) {
    // The words around the number keep 7001 from matching within a longer one.
    return run.output.find("leak of " + std::to_string(size) + " byte(s)") != std::string::npos;
  }
  static ProgramRun run;
};
ProgramRun LeakCheck::run;

TEST_F(LeakCheck, SurvivesADynamicThreadBlockWhereTheRuntimeMisreadsItsBounds) {
  // The newline keeps offset 160 from matching. Without this offset the checks below would prove
  // nothing, hence ASSERT.
  ASSERT_NE(run.output.find("worker's block at page offset 16\n"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("Tracer caught signal"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("LeakSanitizer has encountered a fatal error"), std::string::npos) << run.output;
}

TEST_F(LeakCheck, ReportsLeaksOfEveryThreadButNotWhatThreadLocalsHold) {
  // planted_leaks itself returns 0 or 2, so 1 comes from the sanitizer.
  EXPECT_EQ(run.exitCode, 1) << run.output;
  // 14006 is 7002 + 7004, the two leaked blocks.
  EXPECT_NE(run.output.find("SUMMARY: AddressSanitizer: 14006 byte(s) leaked in 2 allocation(s)."), std::string::npos)
      << run.output;
  struct Block {
    int size;
    bool leaked;
    const char* what;
  };
  for (const Block& block : {Block{7001, false, "held by the worker's dynamic thread-local block"},
                             Block{7002, true, "leaked by the worker"},
                             Block{7003, false, "held by the main thread's dynamic thread-local block"},
                             Block{7004, true, "leaked by the main thread"},
                             Block{7005, false, "held by the worker's static thread-local variable"}})
    EXPECT_EQ(reports(block.size), block.leaked) << block.size << " bytes, " << block.what << ":\n" << run.output;
}

}  // namespace
