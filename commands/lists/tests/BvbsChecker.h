#pragma once
// A reader of BVBS bending-data files written from the format's own rules, apart from the module's
// writer: every record is split into its blocks and fields, its checksum recomputed from its
// bytes, and anything a bending machine would refuse is reported.
#include <string>
#include <utility>
#include <vector>

struct BvbsRecord {
    // "BF2D", "BFWE", "BF3D".
    std::string type;
    // The header block's fields in the order read: key and value.
    std::vector<std::pair<char, std::string>> header;
    // The geometry block's fields in the order read.
    std::vector<std::pair<char, std::string>> geometry;
    int checksum = 0;
    // The record as written, without its CR LF.
    std::string text;

    // The header value of the key; empty when there is none.
    std::string value(char key) const;
};

struct BvbsFile {
    std::vector<BvbsRecord> records;
    // One line per fault: "record 2: checksum 66, its bytes give 65".
    std::vector<std::string> faults;
};

BvbsFile readBvbs(const std::string& bytes);
BvbsFile readBvbsFile(const std::string& path);
