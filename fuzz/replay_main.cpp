// Runs a fuzz target once over every file named, or every file in every
// folder named: the committed corpora, replayed as regression tests.
#include <dirent.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size);

namespace {

// Returns 1 only for a file that cannot be opened, so that main can add the results up. What the
// target returns is not looked at.
int Replay_File(const std::string& Path) {
  std::ifstream In(Path, std::ios::binary);
  if (!In) {
    std::fprintf(stderr, "cannot read %s\n", Path.c_str());
    return 1;
  }
  const std::vector<char> Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(Bytes.data()), Bytes.size());
  return 0;
}

}  // namespace

int main(int Argc, char** Argv) {
  int Failures = 0, Inputs = 0;
  for (int K = 1; K < Argc; ++K) {
    struct stat Info;
    if (stat(Argv[K], &Info) == 0 && S_ISDIR(Info.st_mode)) {
      DIR* Dir = opendir(Argv[K]);
      while (dirent* Entry = readdir(Dir)) {
        // Skips the folder's own "." and ".." entries, which readdir also delivers, along with
        // hidden files.
        if (Entry->d_name[0] == '.') continue;
        Failures += Replay_File(std::string(Argv[K]) + "/" + Entry->d_name);
        ++Inputs;
      }
      closedir(Dir);
    } else {
      Failures += Replay_File(Argv[K]);
      ++Inputs;
    }
  }
  std::printf("replayed %d inputs\n", Inputs);
  // A replay of nothing counts as a failure: without the Inputs test, an empty folder or a call
  // with no arguments would pass as success.
  return Failures == 0 && Inputs > 0 ? 0 : 1;
}
