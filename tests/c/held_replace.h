/* Stops each later save of interrupted_save before its replace: the framework's move of the new
   file says "replacing" on standard output instead, and waits there to be killed. Each build
   puts itself before the framework's MoveFileExW in its own way: held_replace.c,
   held_replace_win32.c. */
#ifndef TESTS_C_HELD_REPLACE_H
#define TESTS_C_HELD_REPLACE_H

void holdReplaces(void);

#endif
