"""Dialogues made from a seed: the whole input of one run, with the way
standard input is given (a pipe or a regular file). The answer and the
figures come in every form the readers know (plain, underscored, based,
long, with an exponent; zeros, subnormals, totals that overflow) and in
forms they refuse (out of range, malformed), several to a line or one,
between blanks, tabs, blank lines and CR LF; a dialogue may end too early,
even inside a figure. The same seed gives the same dialogue on every host:
only Random's integer draws from an integer seed, and choices from lists.

bench/system.py takes its generated figures from here too (plain_figure,
long_figure)."""

import random
import sys


# Bench's figures: up to three digits before the point and two after, as
# measured figures are; long ones of 12 digits before and 14 after.
def plain_figure(rng):
    return b"%d.%d" % (rng.randrange(400), rng.randrange(100))


def long_figure(rng):
    return b"%012d.%014d" % (rng.randrange(10**12), rng.randrange(10**14))


def digits(rng, count):
    return b"".join(b"%d" % rng.randrange(10) for _ in range(count))


def sign(rng):
    return rng.choice((b"", b"", b"", b"-", b"+"))


def whole_figure(rng):
    return sign(rng) + b"%d" % rng.randrange(100000)


def point_figure(rng):
    return sign(rng) + rng.choice((b".%d", b"%d.", b"0.0%d")) % rng.randrange(1000)


def underscored(rng, text):
    """The text with single underscores put between some of its digits."""
    out = text[:1]
    for k in range(1, len(text)):
        if text[k - 1:k].isdigit() and text[k:k + 1].isdigit() and rng.randrange(3) == 0:
            out += b"_"
        out += text[k:k + 1]
    return out


def underscored_figure(rng):
    return underscored(rng, b"%d.%d" % (rng.randrange(10**7), rng.randrange(10**4)))


def based_figure(rng):
    """A based literal: a base of 2 to 16, its digits, maybe a point and an
    exponent."""
    base = rng.randrange(2, 17)
    mark = rng.choice((b"#", b":"))
    numeral = b"".join(b"0123456789abcdef"[d:d + 1] for d in (rng.randrange(base) for _ in range(rng.randrange(1, 8))))
    if rng.randrange(2):
        numeral = numeral.upper()
    if rng.randrange(3) == 0:
        k = rng.randrange(len(numeral) + 1)
        numeral = numeral[:k] + b"." + numeral[k:]
    if rng.randrange(4) == 0:
        numeral = underscored(rng, numeral)
    exponent = b"E%d" % rng.randrange(-3, 4) if rng.randrange(3) == 0 else b""
    return sign(rng) + b"%d" % base + mark + numeral + mark + exponent


def very_long_figure(rng):
    """More digits than a 64-bit whole number holds, the point anywhere,
    the exponent keeping the value in range; now and then more characters
    than a literal may have (255)."""
    count = rng.randrange(20, 240) if rng.randrange(40) else rng.randrange(240, 300)
    text = digits(rng, count)
    point = rng.randrange(count + 1)
    return sign(rng) + text[:point] + b"." + text[point:] + b"e-%d" % rng.randrange(point, point + 30)


def exponent_figure(rng):
    """A mantissa and an exponent, from subnormals up to the largest
    singles."""
    mantissa = b"%d.%d" % (rng.randrange(1, 10), rng.randrange(1000)) if rng.randrange(2) else b"%d" % rng.randrange(1, 1000)
    exponent = rng.choice((b"", b"+", b"-"))
    exponent += b"%d" % rng.randrange(46 if exponent == b"-" else 36)
    return sign(rng) + mantissa + rng.choice((b"e", b"E")) + exponent


def big_figure(rng):
    """Millions to billions: small figures beside them are lost to the
    rounding of the single-precision sum."""
    return b"%d" % rng.randrange(10**6, 10**9) + rng.choice((b"", b".5", b".25"))


def zero_figure(rng):
    return rng.choice((b"0", b"-0", b"0.0", b"-0.0", b"0e5", b"-.0e-9", b"16#0#", b"000_0"))


def huge_figure(rng):
    return b"%d.%de38" % (rng.randrange(1, 4), rng.randrange(4))


# The forms of a valid figure, some written more than once to be drawn
# more often.
FIGURES = (plain_figure, plain_figure, plain_figure, whole_figure, point_figure, underscored_figure,
           based_figure, based_figure, long_figure, very_long_figure, exponent_figure, exponent_figure,
           big_figure, zero_figure)

# Texts the real reader refuses: out of range, or malformed (a form feed
# is a page mark only in a regular file; a lone CR is no blank).
REFUSED = (b"3.5e38", b"1e39", b"-1e39", b"1e400", b"16#1#E40", b"1" + b"0" * 60,
           b"abc", b"1__2", b"12_.5", b"5.5_", b"1e", b"1e+", b"12e5_", b"16#F.8:", b"16#.#", b"17#1#",
           b"2#2#", b"16#_1#", b"-", b".", b"..5", b".e5", b"\f5", b"\r5", b"5\r7", b"+ 5", b"x")

ANSWERS = (b"1", b"1", b"1", b"1", b"2", b"2", b"3", b"0", b"-5", b"+2", b"02", b"2#11#", b"1_0", b"12.5")
REFUSED_ANSWERS = (b"3000000000", b"abc", b"1e-5", b"16##", b"2#2#", b".5", b"-2147483649")

SEPARATORS = (b" ", b" ", b" ", b"\n", b"\n", b"\r\n", b"\t", b"  \t ", b"\n\n", b"\r\n\r\n", b" \n \n")


def whole_number(text):
    """The value of an answer of ANSWERS, as the whole-number reader takes it."""
    number = text.split(b".")[0].replace(b"_", b"")
    return int(number[2:-1], int(number[:1])) if b"#" in number else int(number)


def dialogue(seed):
    """The dialogue of the seed: (standard input's kind, its bytes)."""
    rng = random.Random(seed)
    stdin = rng.choice(("pipe", "file"))
    ending = rng.choice(("whole", "whole", "whole", "whole", "refused", "refused answer", "short", "cut"))
    answer = rng.choice(REFUSED_ANSWERS if ending == "refused answer" else ANSWERS)
    theme = rng.choice(FIGURES)  # a dialogue's figures lean to one form
    figures = [rng.choice((theme, rng.choice(FIGURES)))(rng)
               for _ in range(12 * max(1, whole_number(answer) if ending != "refused answer" else 1))]
    # Near the largest single: two of them overflow the total.
    for _ in range(rng.choice((0, 0, 0, 1, 2))):
        figures[rng.randrange(len(figures))] = huge_figure(rng)
    if ending == "refused":
        figures[rng.randrange(len(figures))] = rng.choice(REFUSED)
    if ending == "short":
        del figures[rng.randrange(len(figures)):]
    tokens = [rng.choice((b"", b"\n", b" \r\n"))] + [answer] + figures
    data = b"".join(token + rng.choice(SEPARATORS) for token in tokens)
    if ending == "cut":
        data = data[:rng.randrange(len(data))]
    elif rng.randrange(3) == 0:
        data = data.rstrip(b" \t\r\n")  # the last figure at the end of the input
    return stdin, data


if __name__ == "__main__":
    sys.stdout.buffer.write(dialogue(int(sys.argv[1]))[1])
