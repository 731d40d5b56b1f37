/*
 * Carries a failure as a self-contained value: the message is copied into a fixed array before the
 * throw, so the caller's string need not outlive it.
 */
#include "console/errors.hpp"

namespace console {

const char* Full_Name(Error_Kind Id) noexcept {
  switch (Id) {
    case Error_Kind::DATA_ERROR: return "DATA_ERROR";
    case Error_Kind::END_ERROR: return "END_ERROR";
    case Error_Kind::DEVICE_ERROR: return "DEVICE_ERROR";
    case Error_Kind::STATUS_ERROR: return "STATUS_ERROR";
    case Error_Kind::MODE_ERROR: return "MODE_ERROR";
    case Error_Kind::LAYOUT_ERROR: return "LAYOUT_ERROR";
    case Error_Kind::CONSTRAINT_ERROR: return "CONSTRAINT_ERROR";
    case Error_Kind::STORAGE_ERROR: return "STORAGE_ERROR";
    case Error_Kind::PROGRAM_ERROR: return "PROGRAM_ERROR";
  }
  // Reached only when Id holds a value outside the enumerators.
  return "PROGRAM_ERROR";
}

Exception_Occurrence Make_Occurrence(Error_Kind Id, const char* Message) noexcept {
  Exception_Occurrence Occurrence{Id, 0, {}};
  if (Message != nullptr) {
    // The length test comes first, so nothing past the 200th character is read; no terminator is
    // stored, and Msg_Length alone marks the end.
    while (Occurrence.Msg_Length < Exception_Occurrence::Max_Msg_Length &&
           Message[Occurrence.Msg_Length] != '\0') {
      Occurrence.Msg[Occurrence.Msg_Length] = Message[Occurrence.Msg_Length];
      ++Occurrence.Msg_Length;
    }
  }
  return Occurrence;
}

void Raise(Error_Kind Id, const char* Message) { throw Make_Occurrence(Id, Message); }

}  // namespace console
