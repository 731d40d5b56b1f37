// The record of an open text stream, the three standard streams, the chain
// of open records and start-up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "console/types.hpp"

namespace console {

enum class File_Mode : std::uint8_t { In_File = 0, Inout_File = 1, Out_File = 2, Append_File = 3 };

// The part that every kind of open file has.
struct File_Control_Block {
  std::FILE* Stream = nullptr;
  int Descriptor = -1;  // the stream's descriptor, which reads and writes go to
  File_Mode Mode = File_Mode::In_File;
  bool Is_Regular_File = false;  // decided once, when the record is opened
  File_Control_Block* Next = nullptr;
  File_Control_Block* Prev = nullptr;
};

// The storage of an input record: one block read from the descriptor at a
// time, after one byte kept from the block before, so that the last byte
// handed out can always be handed back.
inline constexpr std::size_t Input_Block_Size = 65536;
struct Input_Block {
  unsigned char Bytes[Input_Block_Size];
};

// A text stream: the counters and the reading state.
struct Text_File : File_Control_Block {
  Count Page = 1;
  Count Line = 1;
  Count Col = 1;
  Count Line_Length = 0;  // 0: unbounded

  // Reading: the bytes read from the descriptor and not yet handed out are
  // [Next_Byte, End_Byte) of Block; Input_Ended once a read has found the
  // end of the input.
  Input_Block* Block = nullptr;
  const unsigned char* Next_Byte = nullptr;
  const unsigned char* End_Byte = nullptr;
  bool Input_Ended = false;
};

// A handle: the null handle refers to no open record.
using File_Type = Text_File*;

extern Text_File Standard_Input;
extern Text_File Standard_Output;
extern Text_File Standard_Error;

extern File_Type Current_Input;
extern File_Type Current_Output;
extern File_Type Current_Error;

// Head of the chain of open records.
extern File_Control_Block* Open_Files;

// Fills in a record for an already open platform stream. An input record
// reads into Block, which outlives it; an output record takes none.
void Open_System_File(Text_File& File, std::FILE* Stream, File_Mode Mode, Input_Block* Block = nullptr);

// Inserts the record at the head of the open chain, and takes it out.
void Chain_File(File_Control_Block& File) noexcept;
void Unchain_File(File_Control_Block& File) noexcept;

// Switches the platform stream to no buffering.
void Make_Unbuffered(Text_File& File) noexcept;

// Start-up: the three standard records, unbuffered output, the chain.
void Initialize_Standard_Files();

}  // namespace console
