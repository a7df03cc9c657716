#include "base/console.h"

void wacht_op_enter(Console& con) {
  con.out->flush();
  con.in->get();
}
