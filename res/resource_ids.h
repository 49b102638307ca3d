/* Identifiers shared by the resource script and the program. Plain #defines: the resource
   compiler reads this file too. */
#ifndef NUMVUE_RESOURCE_IDS_H
#define NUMVUE_RESOURCE_IDS_H

#define IDD_MAIN 1

/* Icon groups */
#define IDI_APP 1
#define IDI_ABOUT 2
#define IDI_CLOSE 3
#define IDI_GET 4
#define IDI_SET 5
#define IDI_CLEAR 6
#define IDI_SHIFT 7
#define IDI_NOT 8

/* The six field rows: radio, label (copy) button, edit */
#define IDC_DEC_RADIO 101
#define IDC_DEC_BUTTON 102
#define IDC_DEC_EDIT 103
#define IDC_HEX_RADIO 104
#define IDC_HEX_BUTTON 105
#define IDC_HEX_EDIT 106
#define IDC_TXT_RADIO 107
#define IDC_TXT_BUTTON 108
#define IDC_TXT_EDIT 109
#define IDC_FLT_RADIO 110
#define IDC_FLT_BUTTON 111
#define IDC_FLT_EDIT 112
#define IDC_BIN_RADIO 113
#define IDC_BIN_BUTTON 114
#define IDC_BIN_EDIT 115
#define IDC_RDX_RADIO 116
#define IDC_RADIX_EDIT 117
#define IDC_RDX_BUTTON 118
#define IDC_RDX_EDIT 119
#define IDC_RADIX_SPIN 120

/* Options */
#define IDC_ALWAYS_ON_TOP 121
#define IDC_SIGNED 122
#define IDC_SPLIT_BINARY 123

/* Buttons */
#define IDC_ABOUT 124
#define IDC_MEMO_STORE 125
#define IDC_MEMO_RECALL 126
#define IDC_CLEAR 127
#define IDC_SHL 130
#define IDC_SHR 131
#define IDC_ROL 132
#define IDC_ROR 133
#define IDC_NOT 134
#define IDC_BSWAP 135
#define IDC_BTREV 136

/* Companion mode */
#define IDC_SET_OPERAND1 200
#define IDC_SET_OPERAND2 201
#define IDC_GET_OPERAND1 203
#define IDC_GET_OPERAND2 204
#define IDC_GET_RESULT 205
#define IDC_COMPANION_CLOSE 207

/* The bit grid: box of bit i is IDC_BIT0 + i, its label IDC_BITLABEL0 + i */
#define IDC_BIT0 500
#define IDC_BITLABEL0 700

/* Timers */
#define IDT_SHOW 1
#define IDT_HOST_WATCHDOG 2
#define IDT_FINISH_SETUP 3  /* the standalone dialog's hidden buttons, once it is shown */

#endif
