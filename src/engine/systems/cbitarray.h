// A growable array of flags packed sixteen to a signed 16-bit word, with its stream form.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

class RecordReader;
class RecordWriter;

// Flag k lives in word k / 16 at bit k % 16 (bit 15 is the word's sign bit).
class CBitArray
{
public:
    // Resizes the words to 0..nCount / 16, keeping the flags of the words that remain.
    void RedimArray(std::int32_t nCount);
    [[nodiscard]] bool Value(std::int32_t nIndex) const;
    void setValue(std::int32_t nIndex, bool bValue);
    // Stream form: a Long u (the upper word index), then the u + 1 words.
    // FileRead is false (and changes nothing) when the stream is short or u is negative.
    bool FileRead(RecordReader &r);
    void FileWrite(RecordWriter &w) const;

    [[nodiscard]] const std::vector<std::int16_t> &parole() const { return m_parole; }

private:
    std::vector<std::int16_t> m_parole;
};
