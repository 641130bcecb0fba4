#include "textrec.h"

namespace textfile {

namespace {

// The read as the general rules give it: CHECKREAD, IGNORESPACES, READNUMERIC and
// VAL_INTEGER, byte by byte and across refills.
[[gnu::noinline]] void READGENERAL(TEXTREC& file, std::int32_t& target) {
  if (!CHECKREAD(file)) return;
  SHORTSTRING<255> token;
  token.LEN = 0;
  if (IGNORESPACES(file)) {
    if (EXHAUSTED(file) || ISCTRLZ(file)) return;
    READNUMERIC(file, token.RAW(), 255);
  }
  if (token.LEN == 0) return;
  std::int32_t errorpos;
  target = VAL_INTEGER(token.RAW(), errorpos);
  // Replaces any code that a failed refill left during this call.
  if (errorpos != 0) INOUTRES = 106;
}

// A token that lies wholly in the buffer with a separator after it: taking it makes no
// refill, since its last byte is not the buffer's last, so it is converted in place.
[[gnu::noinline]] void READTOKEN(TEXTREC& file, std::int32_t& target) {
  const std::uint8_t* const buf = file.BUFFERADDR;
  const std::int32_t pos = file.BUFFERPOS;
  std::int32_t stop = pos;
  while (stop < file.BUFFEREND && !ISSEPARATOR(buf[stop])) ++stop;
  if (stop >= file.BUFFEREND || stop - pos > 255) {
    READGENERAL(file, target);
    return;
  }
  SHORTSTRING<255> token;
  token.LEN = static_cast<std::uint8_t>(stop - pos);
  for (std::int32_t i = 0; i < token.LEN; ++i) token.CHARS[i] = buf[pos + i];
  file.BUFFERPOS = stop;
  std::int32_t errorpos;
  target = VAL_INTEGER(token.RAW(), errorpos);
  if (errorpos != 0) INOUTRES = 106;
}

}  // namespace

// The common case without a call: the buffer holds the separators and the whole token,
// an optional sign and one to nine decimal digits, which need none of the limit tests.
// Whatever else comes (a refill, a Ctrl-Z mark, another kind of token) goes the general
// way from the same position, which gives the same bytes taken and the same refills.
void READ_INTEGER(TEXTREC& file, std::int32_t& target) {
  target = 0;
  if (INOUTRES != 0 || file.MODE != MODE_INPUT) {
    READGENERAL(file, target);
    return;
  }
  const std::uint8_t* const buf = file.BUFFERADDR;
  const std::uint8_t* const end = buf + file.BUFFEREND;
  const std::uint8_t* p = buf + file.BUFFERPOS;
  if (p >= end) {
    READGENERAL(file, target);
    return;
  }
  std::uint8_t b = *p;
  while (ISSEPARATOR(b)) {
    if (b == 26 && CTRLZMARKSEOF) {
      file.BUFFERPOS = static_cast<std::int32_t>(p - buf);
      return;
    }
    ++p;
    if (p >= end) {
      // The last byte of the buffer was a separator: the refill comes next.
      file.BUFFERPOS = static_cast<std::int32_t>(p - buf);
      READGENERAL(file, target);
      return;
    }
    b = *p;
  }
  file.BUFFERPOS = static_cast<std::int32_t>(p - buf);

  const std::uint8_t* q = p;
  if (b == '-' || b == '+') ++q;
  const std::uint8_t* const digits = q;
  std::uint32_t acc = 0;
  while (q < end) {
    const std::uint32_t d = static_cast<std::uint32_t>(*q) - '0';
    if (d > 9) break;
    acc = acc * 10 + d;
    ++q;
  }
  if (q < end && ISSEPARATOR(*q) && q > digits && q - digits <= 9) {
    file.BUFFERPOS = static_cast<std::int32_t>(q - buf);
    target = b == '-' ? -static_cast<std::int32_t>(acc) : static_cast<std::int32_t>(acc);
    return;
  }
  READTOKEN(file, target);
}

}  // namespace textfile
