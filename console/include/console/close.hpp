// Closing a record, and the end-of-run step that closes them all, after a
// normal end or after a processor fault.
#pragma once

#include "console/text_file.hpp"

namespace console {

// Closes one record: clears the current handles that refer to it, ends an
// unfinished output line, gives the bytes read ahead of an input record
// back to a regular file, unlinks it. The platform stream stays open.
void Close(Text_File& File);

// End of run: closes every record on the chain, head first. If closing a
// record fails, the error passes on and the records after it stay open.
void Finalize();

// The same closing steps for a run ended by a processor fault, using only
// what is safe in a signal handler: an unfinished line gets its line end
// by one direct write to the stream's descriptor, and bytes read ahead go
// back to a regular file as in Close. Returns false, and
// leaves that record and the rest open, when such a write fails.
bool Finalize_After_Fault() noexcept;

}  // namespace console
