// The layer's static state: settings, standard handles and the five standard text files.
#include "textrec.h"

namespace textfile {

constinit std::uint16_t INOUTRES = 0;
constinit std::int32_t ERRNO = 0;
constinit std::uint8_t FILEMODE = 2;
constinit std::int32_t DEFAULTTEXTLINEBREAKSTYLE = 1;
constinit bool CTRLZMARKSEOF = true;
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
