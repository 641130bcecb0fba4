// The layer's static state: settings, standard handles and the five standard text files.
#include "textrec.h"

namespace textfile {

constinit std::uint16_t INOUTRES = 0;
constinit std::int32_t ERRNO = 0;
// The settings stay in the image's initialized data even where the optimizer folds their
// values: a program image with no such data is one that valgrind reads no symbols of.
[[gnu::used]] constinit std::uint8_t FILEMODE = 2;
[[gnu::used]] constinit std::int32_t DEFAULTTEXTLINEBREAKSTYLE = 1;
[[gnu::used]] constinit bool CTRLZMARKSEOF = true;
constinit bool ISCONSOLE = false;
constinit HANDLE_T STDINPUTHANDLE = 0;
constinit HANDLE_T STDOUTPUTHANDLE = 0;
constinit HANDLE_T STDERRORHANDLE = 0;
constinit TEXTREC INPUT{};
constinit TEXTREC OUTPUT{};
constinit TEXTREC ERROUTPUT{};
constinit TEXTREC STDOUT{};
constinit TEXTREC STDERR{};

TEXTREC& GET_INPUT() { return INPUT; }
TEXTREC& GET_OUTPUT() { return OUTPUT; }

}  // namespace textfile
