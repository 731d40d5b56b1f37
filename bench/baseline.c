/* The floor of a skytally run, for comparison: exactly the write calls of
 * skytally with exactly the same bytes, and nothing a program could avoid.
 * The input is read in 64 KiB blocks and parsed by hand; each prompt is
 * built in place from a template made once a year; whole numbers and the
 * real fields are written by hand. It knows only the literal forms that
 * bench/system.py generates (decimals with underscores, points and
 * exponents, and based whole literals such as 16#A#). */
#include <math.h>
#include <stdint.h>
#include <string.h>
#include <unistd.h>

static char in[1 << 16];
static size_t in_len, in_pos;
static int in_end;

static int next_byte(void) {
  if (in_pos == in_len) {
    if (in_end) return -1;
    ssize_t n = read(0, in, sizeof in);
    if (n <= 0) {
      in_end = 1;
      return -1;
    }
    in_len = (size_t)n;
    in_pos = 0;
  }
  return (unsigned char)in[in_pos++];
}

static const double powers[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

static int digit_value(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/* The next number: the digits as a whole number, the point and the
 * exponent as a power of ten, or a based whole literal. 0 at the end. */
static int next_number(double* value) {
  int c;
  do c = next_byte();
  while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
  if (c < 0) return 0;
  uint64_t m = 0;
  int scale = 0, after_point = 0;
  for (;; c = next_byte()) {
    if (c >= '0' && c <= '9') {
      m = m * 10 + (uint64_t)(c - '0');
      scale -= after_point;
    } else if (c == '.') {
      after_point = 1;
    } else if (c != '_') {
      break;
    }
  }
  if (c == '#') {
    const uint64_t base = m;
    m = 0;
    for (c = next_byte(); c != '#'; c = next_byte()) {
      if (c != '_') m = m * base + (uint64_t)digit_value(c);
    }
    c = next_byte();
  } else if (c == 'e' || c == 'E') {
    int sign = 1, e = 0;
    c = next_byte();
    if (c == '+' || c == '-') {
      if (c == '-') sign = -1;
      c = next_byte();
    }
    for (; c >= '0' && c <= '9'; c = next_byte()) e = e * 10 + (c - '0');
    scale += sign * e;
  }
  *value = scale >= 0 ? (double)m * powers[scale] : (double)m / powers[-scale];
  return 1;
}

static void out(const char* s, size_t n) {
  if (write(1, s, n) != (ssize_t)n) _exit(1);
}

/* Digits of v at the end of s, which has room; returns their start. */
static char* digits(uint64_t v, char* end) {
  do *--end = (char)('0' + v % 10);
  while ((v /= 10) != 0);
  return end;
}

/* The prompt image: a blank or a minus, then the digits. */
static size_t image(int v, char* s) {
  char buf[24];
  char* d = digits(v < 0 ? 0u - (unsigned)v : (unsigned)v, buf + sizeof buf);
  size_t n = (size_t)(buf + sizeof buf - d);
  s[0] = v < 0 ? '-' : ' ';
  memcpy(s + 1, d, n);
  return n + 1;
}

/* A whole number right-aligned in 11 columns. */
static void field_11(int v) {
  char buf[11];
  memset(buf, ' ', sizeof buf);
  char* d = digits(v < 0 ? 0u - (unsigned)v : (unsigned)v, buf + sizeof buf);
  if (v < 0) *--d = '-';
  out(buf, sizeof buf);
}

/* Fore 5, Aft 3, halves away from zero, as skytally prints. */
static void real_field(float x) {
  if (isinf(x)) {
    out(x > 0 ? "+Inf*****" : "-Inf*****", 9);
    return;
  }
  char buf[64];
  char* end = buf + sizeof buf;
  char* d = digits((uint64_t)floor(fabs((double)x) * 1000.0 + 0.5), end);
  while (end - d < 4) *--d = '0';
  memmove(d - 1, d, (size_t)(end - d - 3));
  end[-4] = '.';
  --d;
  if (signbit(x)) *--d = '-';
  while (end - d < 9) *--d = ' ';
  out(d, (size_t)(end - d));
}

static const char question[] = "For how many years to collect rain data?\n";
static const char year_text[] = "We are on the ";
static const char prompt_text[] = "Enter the precipitation for year: ";
static const char month_text[] = " the month number: ";

int main(void) {
  out(question, sizeof question - 1);
  double answer;
  if (!next_number(&answer)) return 1;
  const int years = (int)answer;
  float total = 0;
  int count = 0;
  char prompt[128];
  memcpy(prompt, prompt_text, sizeof prompt_text - 1);
  for (int year = 1; year == 1 || year <= years; ++year) {
    out(year_text, sizeof year_text - 1);
    field_11(year);
    out("year\n", 5);
    size_t year_part = sizeof prompt_text - 1;
    year_part += image(year, prompt + year_part);
    memcpy(prompt + year_part, month_text, sizeof month_text - 1);
    year_part += sizeof month_text - 1;
    for (int month = 1; month <= 12; ++month) {
      size_t n = year_part + image(month, prompt + year_part);
      prompt[n++] = '\n';
      out(prompt, n);
      double figure;
      if (!next_number(&figure)) return 1;
      total += (float)figure;
      ++count;
    }
  }
  const float average = (float)((long double)total / (long double)count);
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
