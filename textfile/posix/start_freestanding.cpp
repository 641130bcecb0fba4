// The process entry of the program built without a C library: align the stack and hand
// over to the layer's entry. Nothing else runs before it.
asm(".text\n"
    ".globl _start\n"
    ".type _start, @function\n"
    "_start:\n"
    "  xor %ebp, %ebp\n"
    "  and $-16, %rsp\n"
    "  call _mainCRTStartup\n"
    "  ud2\n");
