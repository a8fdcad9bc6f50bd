#pragma once
// Counts the SQL statements prepared and the files opened by the whole test
// program, so that a test can check that some stretch of play touches
// neither the database nor the disk.

namespace korvel::testing {

int sql_statements_prepared();
int files_opened();

}  // namespace korvel::testing
