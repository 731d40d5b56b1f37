/*
 * Packs an error kind and its message into a fixed-size record, with no heap allocation, and
 * passes it to the one handler that Set_Escape stored, which Raise calls without a null test.
 */
#include "console/errors.hpp"

#include <cstdlib>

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
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "PROGRAM_ERROR";
}

Exception_Occurrence Make_Occurrence(Error_Kind Id, const char* Message) noexcept {
  // Msg starts zeroed, but a message of 200 characters fills it and leaves no terminator, so
  // readers must go by Msg_Length.
  Exception_Occurrence Occurrence{Id, 0, {}};
  if (Message != nullptr) {
    while (Occurrence.Msg_Length < Exception_Occurrence::Max_Msg_Length &&
           Message[Occurrence.Msg_Length] != '\0') {
      Occurrence.Msg[Occurrence.Msg_Length] = Message[Occurrence.Msg_Length];
      ++Occurrence.Msg_Length;
    }
  }
  return Occurrence;
}

namespace {

Escape Escape_To = nullptr;

}  // namespace

void Set_Escape(Escape To) noexcept { Escape_To = To; }

void Raise(Error_Kind Id, const char* Message) {
  // The occurrence is a temporary that ends with this call, so an escape that throws must throw a
  // copy.
  Escape_To(Make_Occurrence(Id, Message));
  // Only an escape that breaks its promise returns: the run stops here
  // rather than going on past the error.
  std::abort();
}

}  // namespace console
