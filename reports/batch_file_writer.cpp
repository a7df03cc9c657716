/*
 * Opens the batch's file in output/, then has the subclass write its header.
 */
#include "reports/batch_file_writer.h"

#include "base/paths.h"

void BatchFileWriter::begin_batch() {
  open_replacing(file_, storage_, join_path("output", name_));
  write_header();
}
