// A writer of one file of a whole batch in output/ (the details logs, selectie.pbn,
// dubbeldummy.csv): written beside its place from the batch's first page and put in place at
// its end, so a batch that stops leaves the file of an earlier batch whole.
#pragma once

#include <cstddef>
#include <string>

#include "base/output_file.h"
#include "reports/writer.h"

class BatchFileWriter : public Writer {
 public:
  // `name` the file's name in output/, `buffer_size` its write buffer.
  BatchFileWriter(const char* name, Storage storage, std::size_t buffer_size)
      : name_(name), storage_(storage), file_(buffer_size) {}
  void begin_batch() override;
  void end_batch(PartnershipTotals&) override { file_.close(); }
  void abandon() override { file_.abandon(); }
  // The file's bytes, in memory.
  std::string memory() const { return file_.memory(); }

 protected:
  // The file's first lines, written when it is opened.
  virtual void write_header() {}
  OutputFile& file() { return file_; }
  Storage storage() const { return storage_; }

 private:
  const char* name_;
  Storage storage_;
  OutputFile file_;
};
