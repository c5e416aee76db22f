#pragma once
// Bounded string copies used by the row structures. Each takes the full size of the destination
// buffer, never writes past it, and always leaves the destination terminated when the size is
// at least 1. A source that does not fit is cut to what fits.
//
// Results of strcpy_s and strncpy_s: 0 when the whole requested text was copied, ERANGE when
// it was cut to the buffer, EINVAL when the destination is null or its size is 0 (nothing is
// written) or the source is null (the destination becomes empty).
#include <cstddef>

// Copies src into dest (destSize bytes including the terminator).
int strcpy_s(char* dest, std::size_t destSize, const char* src);

// Copies at most count characters of src into dest (destSize bytes including the terminator).
// Stopping at count is what the caller asked for and is not reported as a cut.
int strncpy_s(char* dest, std::size_t destSize, const char* src, std::size_t count);

// Copies src into dest of size bytes (including the terminator); returns dest.
char* kqstrcpy(char* dest, const char* src, std::size_t size);
