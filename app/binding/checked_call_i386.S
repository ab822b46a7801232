/*
 * quorvane_call_checked(void* function, const uint32_t* arguments, uint32_t count,
 *                       uint32_t* result, int32_t* stack_delta)
 *
 * Calls `function` with `count` 32-bit arguments pushed last to first, the way the
 * Windows API expects them, and reports how far the stack pointer moved: 0 when the
 * callee removed exactly what was pushed (stdcall with the declared count), count * 4
 * when it removed nothing, anything else when the declaration was wrong. The stack
 * pointer is restored in every case, so the caller goes on with an intact frame.
 * cdecl, i386; ebx, esi and edi are preserved.
 */

        .text
        .globl  _quorvane_call_checked
        .def    _quorvane_call_checked; .scl 2; .type 32; .endef
_quorvane_call_checked:
        pushl   %ebp
        movl    %esp, %ebp
        pushl   %ebx
        pushl   %esi
        pushl   %edi

        movl    12(%ebp), %esi          /* arguments */
        movl    16(%ebp), %ecx          /* count */
        movl    %esp, %ebx              /* stack position before the arguments */

1:      testl   %ecx, %ecx
        jz      2f
        decl    %ecx
        pushl   (%esi,%ecx,4)
        jmp     1b

2:      call    *8(%ebp)

        movl    %ebx, %ecx
        subl    %esp, %ecx              /* bytes the callee left on (or took off) the stack */
        movl    %ebx, %esp

        movl    20(%ebp), %edx
        movl    %eax, (%edx)
        movl    24(%ebp), %edx
        movl    %ecx, (%edx)

        popl    %edi
        popl    %esi
        popl    %ebx
        popl    %ebp
        ret
