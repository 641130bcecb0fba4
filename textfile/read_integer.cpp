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
  file.BUFFERPOS = stop;
  // A plain decimal, an optional sign and one to nine digits, needs no limit test.
  const std::uint8_t* p = buf + pos;
  const std::uint8_t* const e = buf + stop;
  const bool negative = *p == '-';
  if (negative || *p == '+') ++p;
  if (e > p && e - p <= 9) {
    std::uint32_t acc = 0;
    const std::uint8_t* q = p;
    for (; q < e; ++q) {
      const std::uint32_t d = static_cast<std::uint32_t>(*q) - '0';
      if (d > 9) break;
      acc = acc * 10 + d;
    }
    if (q == e) {
      target = negative ? -static_cast<std::int32_t>(acc) : static_cast<std::int32_t>(acc);
      return;
    }
  }
  SHORTSTRING<255> token;
  token.LEN = static_cast<std::uint8_t>(stop - pos);
  for (std::int32_t i = 0; i < token.LEN; ++i) token.CHARS[i] = buf[pos + i];
  std::int32_t errorpos;
  target = VAL_INTEGER(token.RAW(), errorpos);
  if (errorpos != 0) INOUTRES = 106;
}

// From the current position on: separators one at a time, then the token, converted in
// place by READTOKEN when the buffer holds it whole. A refill or a Ctrl-Z mark goes the
// general way from the same position, which takes the same bytes with the same refills.
[[gnu::noinline]] void READSEPARATED(TEXTREC& file, std::int32_t& target) {
  const std::uint8_t* const buf = file.BUFFERADDR;
  const std::uint8_t* const end = buf + file.BUFFEREND;
  const std::uint8_t* p = buf + file.BUFFERPOS;
  for (;;) {
    if (p >= end) {
      // Nothing left, or the last byte of the buffer was a separator: a refill next.
      file.BUFFERPOS = static_cast<std::int32_t>(p - buf);
      READGENERAL(file, target);
      return;
    }
    const std::uint8_t b = *p;
    if (!ISSEPARATOR(b)) break;
    if (b == 26 && CTRLZMARKSEOF) {
      file.BUFFERPOS = static_cast<std::int32_t>(p - buf);
      return;
    }
    ++p;
  }
  file.BUFFERPOS = static_cast<std::int32_t>(p - buf);
  READTOKEN(file, target);
}

}  // namespace

// The usual number first, small enough to run inline where it is called: at most one
// space, then unsigned digits, all well inside the buffer. Everything else goes on from
// the same position in READSEPARATED; a space taken here is not the buffer's last byte,
// so it needs no refill.
void READ_INTEGER(TEXTREC& file, std::int32_t& target) {
  if (INOUTRES != 0 || file.MODE != MODE_INPUT) {
    target = 0;
    READGENERAL(file, target);
    return;
  }
  const std::uint8_t* const buf = file.BUFFERADDR;
  const std::uint8_t* p = buf + file.BUFFERPOS;
  if (buf + file.BUFFEREND - p >= 12) {
    std::uint32_t c = *p;
    if (c == ' ') c = *++p;
    std::uint32_t acc = c - '0';
    if (acc <= 9) {
#pragma GCC unroll 9
      for (int k = 1; k < 10; ++k) {
        c = p[k];
        const std::uint32_t d = c - '0';
        if (d > 9) {
          if (!ISSEPARATOR(static_cast<std::uint8_t>(c))) break;
          // The position last: the next read finds it where this one left it.
          target = static_cast<std::int32_t>(acc);
          file.BUFFERPOS = static_cast<std::int32_t>(p + k - buf);
          return;
        }
        acc = acc * 10 + d;
      }
    }
    file.BUFFERPOS = static_cast<std::int32_t>(p - buf);
  }
  target = 0;
  READSEPARATED(file, target);
}

}  // namespace textfile
