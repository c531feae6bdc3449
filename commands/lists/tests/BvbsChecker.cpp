/*
 * Splits the bytes into records at CR LF and gives each one to its own reader, which moves a
 * single cursor over the type, the blocks and the checksum. Splitter and readers add to one fault
 * list, so a broken record is still kept in the result and the records after it are read as well.
 * The order of the keys is judged once the blocks of a record have been read, on the key letters
 * joined to a string.
 */
#include "BvbsChecker.h"

#include <fstream>
#include <iterator>
#include <set>

namespace {

// The header block of every record type: project, drawing, index, position, length, count,
// weight, diameter, grade, mandrel, and the empty "v".
const std::string kHeaderKeys = "jriplnedgsv";
const std::set<std::string> kRecordTypes = {"BF2D", "BFWE", "BF3D"};

// A plain ASCII range test: it depends on no locale and takes negative char values too.
bool isKey(char c)
{
    return c >= 'a' && c <= 'z';
}

bool isBlock(char c)
{
    return c >= 'A' && c <= 'Z';
}

// The keys a geometry block repeats, per record type: a bar's legs and arcs as (l or r, w), a
// helix's radius and angle then its turns with their pitches, a chair's legs as (x, y, z).
std::string geometryFault(const BvbsRecord& record)
{
    // Only the letters count here, not the values: l=500, w=90, l=300, w=0 becomes "lwlw".
    std::string keys;
    for (const auto& field : record.geometry)
        keys += field.first;
    if (record.type == "BF2D") {
        // The length test comes before keys[i + 1] is read, so "lwl" is a fault at i = 4 and not a
        // read past the pair.
        for (size_t i = 0; i < keys.size(); i += 2)
            if ((keys[i] != 'l' && keys[i] != 'r') || i + 1 >= keys.size() || keys[i + 1] != 'w')
                return "geometry " + keys + " is no list of (l or r, w)";
    } else if (record.type == "BFWE") {
        // A BFWE record may go without geometry; once it has some, the radius and angle must lead.
        if (keys.empty())
            return {};
        if (keys.size() < 2 || keys.substr(0, 2) != "rw")
            return "geometry " + keys + " does not start with r, w";
        // A lone last "n" fails as well, since substr then gives one letter.
        for (size_t i = 2; i < keys.size(); i += 2)
            if (keys.substr(i, 2) != "ng")
                return "geometry " + keys + " has no (n, g) pairs after r, w";
    } else if (record.type == "BF3D") {
        for (size_t i = 0; i < keys.size(); i += 3)
            if (keys.substr(i, 3) != "xyz")
                return "geometry " + keys + " is no list of (x, y, z)";
    }
    return {};
}

// Reads one record. It keeps references to the text and the fault list, so both must outlive it.
class RecordReader {
public:
    RecordReader(const std::string& text, std::vector<std::string>& faults, const std::string& where)
        : text_(text), faults_(faults), where_(where)
    {
    }

    BvbsRecord read()
    {
        BvbsRecord record;
        record.text = text_;
        // Bytes from 0x80 up are caught whether char is signed (they are below 0x20) or unsigned
        // (above 0x7E); the cast prints them as 128 to 255.
        for (const char c : text_)
            if (c < 0x20 || c > 0x7E)
                fault("holds the byte " + std::to_string(static_cast<unsigned char>(c)) + ", not printable ASCII");
        record.type = text_.substr(0, 4);
        if (!kRecordTypes.count(record.type))
            fault("type " + record.type + " is none of BF2D, BFWE, BF3D");
        // A text shorter than four characters is no danger: take checks the cursor against the
        // size and reports the missing '@'.
        at_ = 4;
        if (!take('@'))
            return record;
        // Counted after the byte and type checks, so their faults don't keep the blocks from being
        // read; the first fault inside a block ends the loop.
        const size_t faultsBefore = faults_.size();
        bool checksumRead = false;
        while (at_ < text_.size() && faults_.size() == faultsBefore) {
            const char block = text_[at_++];
            if (!isBlock(block)) {
                fault(std::string("a block starts with '") + block + "'");
                break;
            }
            if (block == 'C') {
                readChecksum(record);
                checksumRead = true;
                break;
            }
            // Each block other than H and C adds to the same geometry list, in the order read.
            auto& fields = block == 'H' ? record.header : record.geometry;
            readFields(fields);
        }
        if (!checksumRead)
            fault("no checksum block");
        std::string headerKeys;
        for (const auto& field : record.header)
            headerKeys += field.first;
        // One comparison finds a missing, repeated, extra or misplaced key.
        if (headerKeys != kHeaderKeys)
            fault("header keys " + headerKeys + ", not " + kHeaderKeys);
        if (const std::string geometry = geometryFault(record); !geometry.empty())
            fault(geometry);
        return record;
    }

private:
    bool take(char expected)
    {
        if (at_ < text_.size() && text_[at_] == expected) {
            ++at_;
            return true;
        }
        fault(std::string("'") + expected + "' expected at " + std::to_string(at_));
        return false;
    }

    // Fields "k" value "@" until the next block; a block without fields is its letter and "@".
    void readFields(std::vector<std::pair<char, std::string>>& fields)
    {
        if (at_ < text_.size() && text_[at_] == '@') {
            ++at_;
            return;
        }
        // Stops at the first character that is no key and leaves it for read to take as the next
        // block's letter. A value may be empty: "v@" stores "v" with "".
        while (at_ < text_.size() && isKey(text_[at_])) {
            const char key = text_[at_++];
            const size_t end = text_.find('@', at_);
            if (end == std::string::npos) {
                fault(std::string("field ") + key + " has no '@'");
                // Moving to the end leaves nothing more to read in this record.
                at_ = text_.size();
                return;
            }
            fields.emplace_back(key, text_.substr(at_, end - at_));
            at_ = end + 1;
        }
    }

    // Called with the cursor just past "C", which is what makes at_ the end of the summed bytes.
    void readChecksum(BvbsRecord& record)
    {
        const size_t end = text_.find('@', at_);
        const std::string digits = text_.substr(at_, end == std::string::npos ? std::string::npos : end - at_);
        // The closing '@' must be the last character, so nothing can follow the checksum.
        if (end == std::string::npos || end + 1 != text_.size() || digits.empty() ||
            digits.find_first_not_of("0123456789") != std::string::npos) {
            fault("checksum block C" + digits + " is not digits and a closing '@' at the record's end");
            return;
        }
        record.checksum = std::stoi(digits);
        // The guideline's rule: 96 minus the sum of the bytes up to and including "C", modulo 32.
        unsigned long sum = 0;
        for (size_t i = 0; i < at_; ++i)
            sum += static_cast<unsigned char>(text_[i]);
        // The result lies between 65 and 96: a sum of 1000 leaves 8 and gives 88, a multiple of 32
        // gives 96.
        const int expected = 96 - static_cast<int>(sum % 32);
        if (record.checksum != expected)
            fault("checksum " + digits + ", its bytes give " + std::to_string(expected));
    }

    void fault(const std::string& what) { faults_.push_back(where_ + ": " + what); }

    const std::string& text_;
    std::vector<std::string>& faults_;
    std::string where_;
    size_t at_ = 0;
};

} // namespace

// The first match wins; a key with an empty value looks the same as an absent one.
std::string BvbsRecord::value(char key) const
{
    for (const auto& field : header)
        if (field.first == key)
            return field.second;
    return {};
}

// Empty input gives neither records nor faults.
BvbsFile readBvbs(const std::string& bytes)
{
    BvbsFile file;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find("\r\n", start);
        // Counted from 1, the record about to be read.
        const std::string where = "record " + std::to_string(file.records.size() + 1);
        // A tail without CR LF is reported but not parsed.
        if (end == std::string::npos) {
            file.faults.push_back(where + ": no CR LF at its end");
            break;
        }
        const std::string text = bytes.substr(start, end - start);
        if (text.find('\n') != std::string::npos || text.find('\r') != std::string::npos)
            file.faults.push_back(where + ": a line break inside the record");
        file.records.push_back(RecordReader(text, file.faults, where).read());
        start = end + 2;
    }
    return file;
}

BvbsFile readBvbsFile(const std::string& path)
{
    // Binary mode keeps CR LF as it is on disk; text mode on Windows would turn it into LF.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // The fault tells an unreadable file from an empty one, which has none.
        BvbsFile missing;
        missing.faults.push_back(path + " cannot be read");
        return missing;
    }
    return readBvbs(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}
