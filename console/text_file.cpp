/*
 * Sets up records over stdin, stdout and stderr and keeps the doubly linked list of open records.
 * Initialize_Standard_Files fills each record from its C stream, points the current files at them,
 * then chains them. Until it runs, the current files are null.
 */
#include "console/text_file.hpp"

#include "platform.hpp"

namespace console {

Text_File Standard_Input;
Text_File Standard_Output;
Text_File Standard_Error;

File_Type Current_Input = nullptr;
File_Type Current_Output = nullptr;
File_Type Current_Error = nullptr;

File_Control_Block* Open_Files = nullptr;

void Open_System_File(Text_File& File, std::FILE* Stream, File_Mode Mode, Input_Block* Block) {
  File = Text_File{};
  File.Stream = Stream;
  File.Descriptor = platform::Descriptor_Of(Stream);
  File.Mode = Mode;
  File.Is_Regular_File = platform::Is_Regular_File(File.Descriptor);
  if (Mode == File_Mode::In_File) platform::Prepare_For_Reading(File.Descriptor);
  if (Block != nullptr) {
    // Byte 0 holds the byte kept from the block before; reading starts at 1.
    File.Block = Block;
    File.Next_Byte = Block->Bytes + 1;
    // Both pointers equal means no unread bytes yet.
    File.End_Byte = File.Next_Byte;
  }
}

void Chain_File(File_Control_Block& File) noexcept {
  File.Next = Open_Files;
  File.Prev = nullptr;
  if (Open_Files != nullptr) Open_Files->Prev = &File;
  Open_Files = &File;
}

void Unchain_File(File_Control_Block& File) noexcept {
  // With no predecessor and another record at the head, File is not on the list, so the head
  // stays; a second call changes nothing.
  if (File.Prev != nullptr) {
    File.Prev->Next = File.Next;
  } else if (Open_Files == &File) {
    Open_Files = File.Next;
  }
  if (File.Next != nullptr) File.Next->Prev = File.Prev;
  File.Next = nullptr;
  File.Prev = nullptr;
}

void Make_Unbuffered(Text_File& File) noexcept { std::setvbuf(File.Stream, nullptr, _IONBF, 0); }

void Initialize_Standard_Files() {
  // Static because Standard_Input keeps pointers into it after the return.
  static Input_Block Standard_Input_Block;
  Open_System_File(Standard_Error, stderr, File_Mode::Out_File);
  Open_System_File(Standard_Input, stdin, File_Mode::In_File, &Standard_Input_Block);
  Open_System_File(Standard_Output, stdout, File_Mode::Out_File);

  Current_Input = &Standard_Input;
  Current_Output = &Standard_Output;
  Current_Error = &Standard_Error;

  Make_Unbuffered(Standard_Output);
  Make_Unbuffered(Standard_Error);

  // Each call pushes at the head, so the list runs error, output, input.
  Chain_File(Standard_Input);
  Chain_File(Standard_Output);
  Chain_File(Standard_Error);
}

}  // namespace console
