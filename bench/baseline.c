/* The floor of a skytally run, for comparison: exactly the write calls of
 * skytally with exactly the same bytes, and little else. The input is read
 * in 64 KiB blocks; a figure is scanned by hand into a whole number and a
 * power of ten, and a plain one is rounded once, by one single division.
 * Each prompt is the year's part, made once a year, and the month's tail.
 * It knows only the forms of figures that bench/system.py writes: decimals
 * with underscores, points and exponents, and based whole literals (16#A#);
 * and runs of at most 2^24 figures, whose total is below 2^64. */
#include <float.h>
#include <stdint.h>
#include <string.h>
#include <unistd.h>

static unsigned char block[1 << 16];
static const unsigned char* unread = block;
static const unsigned char* block_end = block;

/* The next byte of the input, -1 at its end. */
static int next_byte(void) {
  if (unread == block_end) {
    ssize_t n = read(0, block, sizeof block);
    if (n <= 0) return -1;
    unread = block;
    block_end = block + n;
  }
  return *unread++;
}

/* A figure: its first 19 digits as a whole number over or times a power of
 * ten, or a based whole literal. */
struct figure {
  uint64_t whole;
  int scale;
};

static int digit_value(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  return (c | 0x20) - 'a' + 10;
}

/* After the whole number's base, its digits up to the closing '#'. */
static uint64_t based(uint64_t base) {
  uint64_t whole = 0;
  for (int c = next_byte(); c != '#'; c = next_byte())
    if (c != '_') whole = whole * base + (uint64_t)digit_value(c);
  return whole;
}

/* After an 'e', the exponent: a sign and digits. */
static int exponent(void) {
  int c = next_byte(), sign = 1, e = 0;
  if (c == '+' || c == '-') {
    sign = c == '-' ? -1 : 1;
    c = next_byte();
  }
  for (; c >= '0' && c <= '9'; c = next_byte()) e = e * 10 + (c - '0');
  return sign * e;
}

/* The next figure; 0 at the end of the input. */
static int scan(struct figure* f) {
  int c;
  do c = next_byte();
  while (c == ' ' || c == '\n');
  if (c < 0) return 0;
  uint64_t whole = 0;
  int scale = 0, point = 0;
  for (;; c = next_byte()) {
    const unsigned d = (unsigned)c - '0';
    if (d < 10) {
      if (whole < 1000000000000000000u) {
        whole = whole * 10 + d;
        scale -= point;
      } else {
        scale += !point;
      }
    } else if (c == '.') {
      point = 1;
    } else if (c != '_') {
      break;
    }
  }
  if (c == '#') whole = based(whole);
  if (c == 'e' || c == 'E') scale += exponent();
  f->whole = whole;
  f->scale = scale;
  return 1;
}

static const float small_tens[11] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
static const long double tens[23] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,
                                     1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L,
                                     1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L};

/* The figure rounded to single as skytally rounds it: the extended quotient
 * (or product) rounded to single. For a whole number below 2^24 over 10^k,
 * k at most 10, that is the one correctly rounded single division: both are
 * exact singles, and the quotient is a midpoint of singles or further from
 * one than the extended format's rounding reaches. */
static float single(struct figure f) {
  if (f.whole < 1u << 24 && f.scale <= 0 && f.scale >= -10) return (float)f.whole / small_tens[-f.scale];
  if (f.scale < 0) return (float)((long double)f.whole / tens[-f.scale]);
  return (float)((long double)f.whole * tens[f.scale]);
}

static void out(const char* s, size_t n) {
  if (write(1, s, n) != (ssize_t)n) _exit(1);
}

/* The digits of v before end; returns their start. */
static char* digits(uint64_t v, char* end) {
  do *--end = (char)('0' + v % 10);
  while ((v /= 10) != 0);
  return end;
}

/* A positive whole number right-aligned in 11 columns. */
static void field_11(int v) {
  char buf[11];
  memset(buf, ' ', sizeof buf);
  digits((unsigned)v, buf + sizeof buf);
  out(buf, sizeof buf);
}

/* Fore 5, Aft 3, halves away from zero. A single of 2^23 or more is whole;
 * below, its thousandfold is exact in double. */
static void real_field(float x) {
  const double a = x < 0 ? -(double)x : (double)x;
  if (a > FLT_MAX) {
    out(x > 0 ? "+Inf*****" : "-Inf*****", 9);
    return;
  }
  char buf[32];
  char* end = buf + sizeof buf;
  char* d;
  if (a >= 0x1p23) {
    memcpy(end -= 4, ".000", 4);
    d = digits((uint64_t)a, end);
    end += 4;
  } else {
    d = digits((uint64_t)(a * 1000 + 0.5), end);
    while (end - d < 4) *--d = '0';
    memmove(d - 1, d, (size_t)(end - d - 3));
    end[-4] = '.';
    --d;
  }
  if (x < 0) *--d = '-';
  while (end - d < 9) *--d = ' ';
  out(d, (size_t)(end - d));
}

static const char question[] = "For how many years to collect rain data?\n";
static const char year_text[] = "We are on the ";
static const char prompt_text[] = "Enter the precipitation for year: ";
static const char month_text[] = " the month number: ";
static const char month_tails[13][5] = {"",     " 1\n", " 2\n", " 3\n",  " 4\n",  " 5\n", " 6\n",
                                        " 7\n", " 8\n", " 9\n", " 10\n", " 11\n", " 12\n"};

/* The prompt's part up to the month: the text, the year's image, the month's text. */
static size_t year_part(int year, char* prompt) {
  char buf[16];
  char* d = digits((unsigned)year, buf + sizeof buf);
  size_t n = sizeof prompt_text - 1;
  memcpy(prompt, prompt_text, n);
  prompt[n++] = ' ';
  memcpy(prompt + n, d, (size_t)(buf + sizeof buf - d));
  n += (size_t)(buf + sizeof buf - d);
  memcpy(prompt + n, month_text, sizeof month_text - 1);
  return n + sizeof month_text - 1;
}

int main(void) {
  out(question, sizeof question - 1);
  struct figure answer;
  if (!scan(&answer)) return 1;
  const int years = (int)answer.whole;
  float total = 0;
  int count = 0;
  char prompt[128];
  for (int year = 1; year == 1 || year <= years; ++year) {
    out(year_text, sizeof year_text - 1);
    field_11(year);
    out("year\n", 5);
    const size_t part = year_part(year, prompt);
    for (int month = 1; month <= 12; ++month) {
      memcpy(prompt + part, month_tails[month], 4);
      out(prompt, part + 3 + (month > 9));
      struct figure f;
      if (!scan(&f)) return 1;
      total += single(f);
      ++count;
    }
  }
  /* The extended quotient rounded to single is the single quotient while
   * the count is at most 2^24. */
  const float average = total / (float)count;
  out("The total number of months is ", 30);
  field_11(count);
  out("\n", 1);
  out("The total rain fall is ", 23);
  real_field(total);
  out("\n", 1);
  out("The average rainfall per month is: ", 35);
  real_field(average);
  out("\n", 1);
  return 0;
}
