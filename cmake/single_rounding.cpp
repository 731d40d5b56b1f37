// Run when a build is configured, compiled as the program is: exits 0
// when a float sum kept in a local across a loop, as the dialogue keeps
// its total, is rounded to single precision after each addition. 2^24
// plus eleven 1s stays 2^24 so; a compiler that keeps the sum at a wider
// precision gives 2^24 + 11, rounded to 2^24 + 12 only when stored.
volatile float Start = 16777216.0f;
volatile float One = 1.0f;

int main() {
  float Total = Start;
  for (int Figure = 0; Figure < 11; ++Figure) Total = Total + One;
  volatile float Stored = Total;
  return Total == 16777216.0f && Stored == 16777216.0f ? 0 : 1;
}
