/* One of the math functions whose default versions are newer than glibc 2.28
   (exp, exp2, log, log2, pow of glibc 2.29: the same results, without the
   old error-handling mode), bound to the version every x86-64 glibc has.
   Compiled once per function (-DMISHEN_FUNCTION=pow, with
   -DMISHEN_TWO_ARGUMENTS for pow) into an archive that the packaged Linux
   program links with -Wl,--wrap=NAME for each (cmake/linux-old-glibc.cmake),
   so that calls from every object and library linked in, not only from the
   program's own sources, reach the older version. */
#define MISHEN_JOIN(a, b) a##b
#define MISHEN_NAME(prefix, name) MISHEN_JOIN(prefix, name)
#define MISHEN_TEXT(name) #name
#define MISHEN_SYMVER(old, name) __asm__(".symver " MISHEN_TEXT(old) "," MISHEN_TEXT(name) "@GLIBC_2.2.5")

#define MISHEN_OLD MISHEN_NAME(mishen_old_, MISHEN_FUNCTION)
#define MISHEN_WRAP MISHEN_NAME(__wrap_, MISHEN_FUNCTION)

#ifdef MISHEN_TWO_ARGUMENTS
double MISHEN_OLD(double x, double y);
double MISHEN_WRAP(double x, double y);
MISHEN_SYMVER(MISHEN_OLD, MISHEN_FUNCTION);
double MISHEN_WRAP(double x, double y) { return MISHEN_OLD(x, y); }
#else
double MISHEN_OLD(double x);
double MISHEN_WRAP(double x);
MISHEN_SYMVER(MISHEN_OLD, MISHEN_FUNCTION);
double MISHEN_WRAP(double x) { return MISHEN_OLD(x); }
#endif
