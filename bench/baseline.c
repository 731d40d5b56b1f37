/* The unavoidable work of a skytally run, for comparison: the input read
 * in large blocks, each figure parsed with strtof (underscores dropped
 * first; a based whole literal such as 16#A# read with strtol), and
 * exactly the write calls of skytally with exactly the same bytes. It
 * knows only the literal forms that bench/system.py generates. */
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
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

/* The next blank-separated token, underscores dropped; 0 at the end. */
static int next_token(char* tok, size_t cap) {
  int c;
  size_t n = 0;
  do c = next_byte();
  while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
  if (c < 0) return 0;
  while (c >= 0 && c != ' ' && c != '\t' && c != '\n' && c != '\r') {
    if (c != '_' && n + 1 < cap) tok[n++] = (char)c;
    c = next_byte();
  }
  tok[n] = 0;
  return 1;
}

static float figure(const char* tok) {
  const char* mark = strchr(tok, '#');
  if (mark) return (float)strtol(mark + 1, NULL, (int)strtol(tok, NULL, 10));
  return strtof(tok, NULL);
}

static void out(const char* s, size_t n) {
  if (write(1, s, n) != (ssize_t)n) exit(1);
}

static void out_str(const char* s) { out(s, strlen(s)); }

static void image(int v, char* s) { sprintf(s, "%c%d", v < 0 ? '-' : ' ', v < 0 ? -v : v); }

/* Fore 5, Aft 3, halves away from zero, as skytally prints. */
static void real_field(float x) {
  char s[64];
  if (isinf(x)) {
    out_str(x > 0 ? "+Inf*****" : "-Inf*****");
    return;
  }
  long double v = fabsl((long double)x) * 1000.0L;
  unsigned long long r = (unsigned long long)floorl(v + 0.5L);
  char digits[32];
  int n = snprintf(digits, sizeof digits, "%04llu", r);
  int int_len = n - 3;
  int minus = signbit(x) != 0;
  int pad = 5 - int_len - minus;
  int k = 0;
  while (pad-- > 0) s[k++] = ' ';
  if (minus) s[k++] = '-';
  memcpy(s + k, digits, (size_t)int_len);
  k += int_len;
  s[k++] = '.';
  memcpy(s + k, digits + int_len, 3);
  out(s, (size_t)k + 3);
}

int main(void) {
  char tok[256], line[128], field[16];
  out_str("For how many years to collect rain data?\n");
  if (!next_token(tok, sizeof tok)) return 1;
  int years = (int)strtol(tok, NULL, 10);
  float total = 0;
  int count = 0;
  for (int year = 1; year == 1 || year <= years; ++year) {
    out_str("We are on the ");
    snprintf(field, sizeof field, "%11d", year);
    out(field, 11);
    out_str("year\n");
    for (int month = 1; month <= 12; ++month) {
      char y[16], m[16];
      image(year, y);
      image(month, m);
      int n =
          snprintf(line, sizeof line, "Enter the precipitation for year: %s the month number: %s\n", y, m);
      out(line, (size_t)n);
      if (!next_token(tok, sizeof tok)) return 1;
      total += figure(tok);
      ++count;
    }
  }
  float average = (float)((long double)total / (long double)count);
  out_str("The total number of months is ");
  snprintf(field, sizeof field, "%11d", count);
  out(field, 11);
  out("\n", 1);
  out_str("The total rain fall is ");
  real_field(total);
  out("\n", 1);
  out_str("The average rainfall per month is: ");
  real_field(average);
  out("\n", 1);
  return 0;
}
