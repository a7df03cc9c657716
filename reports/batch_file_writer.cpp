#include "reports/batch_file_writer.h"

#include "base/paths.h"

void BatchFileWriter::begin_batch() {
  if (storage_ == Storage::memory) {
    file_.open_in_memory();
  } else {
    file_.open_replacing(join_path("output", name_));
  }
  write_header();
}
