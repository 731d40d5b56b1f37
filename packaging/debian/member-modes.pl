#!/usr/bin/perl
# member-modes.pl PACKAGE...: gives every member of each Debian package
# (an ar archive) the mode 100644 that dpkg-deb writes, in place, so that
# the package does not depend on the umask it was made under.
use strict;
use warnings;

for my $package (@ARGV) {
    open(my $file, '+<:raw', $package) or die "$package: $!\n";
    local $/;
    my $bytes = <$file>;
    die "$package: not an ar archive\n" unless substr($bytes, 0, 8) eq "!<arch>\n";
    # Each member: a 60-byte header (name 16, time 12, owner 6, group 6,
    # mode 8, size 10, "`\n"), then its data, padded to an even length.
    for (my $at = 8; $at < length($bytes);) {
        die "$package: bad member header at $at\n" unless substr($bytes, $at + 58, 2) eq "`\n";
        substr($bytes, $at + 40, 8) = sprintf('%-8s', '100644');
        my $size = substr($bytes, $at + 48, 10) + 0;
        $at += 60 + $size + ($size % 2);
    }
    seek($file, 0, 0) or die "$package: $!\n";
    print {$file} $bytes or die "$package: $!\n";
    close($file) or die "$package: $!\n";
}
