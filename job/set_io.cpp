#include "ropan.h"

namespace ropan {

namespace {
constexpr std::uint8_t INPUTNAME[] = {8, 'r', 'o', 'p', 'a', 'n', '.', 'i', 'n'};
constexpr std::uint8_t OUTPUTNAME[] = {9, 'r', 'o', 'p', 'a', 'n', '.', 'o', 'u', 't'};
}  // namespace

// Binds and opens the data files. The input is opened and checked first, so a run that
// cannot read its input never creates or empties the output.
[[gnu::noinline]] void SET_IO() {
  textfile::ASSIGN(textfile::GET_INPUT(), INPUTNAME);
  textfile::ASSIGN(textfile::GET_OUTPUT(), OUTPUTNAME);
  textfile::RESET(textfile::GET_INPUT());
  textfile::IOCHECK();
  textfile::REWRITE(textfile::GET_OUTPUT());
  textfile::IOCHECK();
}

}  // namespace ropan
