// Everything the text layer needs of the operating system. One platform's
// folder (posix/, windows/) defines these: the write inline in its
// platform_inline.hpp, included at the end, the rest in its source, which
// the build compiles. What the program itself uses of the platform is in
// the public console/system.hpp.
#pragma once

#include <cstddef>
#include <cstdio>

#include "console/system.hpp"

namespace console::platform {

// The descriptor under a C stream, or -1 when it has none.
int Descriptor_Of(std::FILE* Stream) noexcept;

// Whether the descriptor is a regular disk file.
bool Is_Regular_File(int Descriptor) noexcept;

// Readies a descriptor for Read_Block: the bytes as they are in the file,
// pipe or console, so that the layer alone decides what a line end is.
void Prepare_For_Reading(int Descriptor) noexcept;

// One read of at most Capacity bytes: how many came, -1 on a read error.
// Ended is set when the input ends after them: a read that finds no byte,
// and on Windows a SUB character (Ctrl-Z), which ends the input where it
// stands, as the platform's text mode has it. An interrupted read is made
// again.
long Read_Block(int Descriptor, unsigned char* Buffer, std::size_t Capacity, bool& Ended) noexcept;

// Moves the offset of a regular file back over bytes read and not used,
// so that the next reader of the file starts with them.
void Give_Back(int Descriptor, std::size_t Unused) noexcept;

// Writes the whole block, writing on after a short write; false when the
// descriptor refuses it, with the reason in errno. A line end is written
// as LF and reaches the file as the platform's text mode has it. Safe in a
// fault handler. Inline, in the platform's platform_inline.hpp.
inline bool Write_Block(int Descriptor, const char* Block, std::size_t Length) noexcept;

// The rest of Write_Block after a first write that did not take the whole
// block: Put is what that write returned.
bool Write_Rest(int Descriptor, const char* Block, std::size_t Length, long Put) noexcept;

}  // namespace console::platform

#if defined(_WIN32)
#include "windows/platform_inline.hpp"
#else
#include "posix/platform_inline.hpp"
#endif
