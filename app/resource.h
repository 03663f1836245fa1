// Resource and control identifiers of ZEL.exe. Controls with the same role
// carry the same identifier in every window (1020 SSID, 1029 key, 1033 key
// confirmation, 1016 Back, 1017 Next or Complete, 1034/1035 server type,
// 1061 anonymous log-in, 2001 Tips frame).
#pragma once

#ifndef IDC_STATIC
// This is the id of controls no code addresses. It is defined only when the includer has not
// already defined it, so the two definitions cannot clash.
#define IDC_STATIC (-1)
#endif

// ---- icons and bitmaps
#define IDR_MAINFRAME                   128
#define IDI_ADHOC                       156
#define IDI_ACCESS_POINT                157
// The five signal icons take the unbroken run 160 to 164, in the order of their suffix 0 to 4.
#define IDI_SIGNAL_0                    160
#define IDI_SIGNAL_1                    161
#define IDI_SIGNAL_2                    162
#define IDI_SIGNAL_3                    163
#define IDI_SIGNAL_4                    164
#define IDB_INFRASTRUCTURE              170
#define IDB_ADHOC                       171

// ---- dialog templates
#define IDD_ABOUTBOX                    100
// This is the template that CZELDlg's constructor passes to CDialog.
#define IDD_ZEL_DIALOG                  102
#define IDD_CHOOSE_TYPE                 130
#define IDD_INFRAS_CONFIG               131
#define IDD_INFRAS_SECURITY             132
#define IDD_INFRA_FTP                   133
#define IDD_CONFIRM                     134
#define IDD_EXISTING_FILE               135
#define IDD_EDIT_PROFILE                136
#define IDD_PASSWORD                    137

// ---- system menu: the About command (low four bits ignored)
#define IDM_ABOUTBOX                    0x0010

// ---- main window (CZELDlg)
#define IDC_CREATE_PROFILE              1000
#define IDC_EXISTING_PROFILES           1001
// ZELDlg.cpp lists the five step labels in kStepLabels, which it uses both to show or hide them
// together and to give them transparent text. Nothing depends on these values being consecutive.
#define IDC_STEP1_LABEL                 2004
#define IDC_STEP2_LABEL                 2005
#define IDC_STEP3_LABEL                 2006
#define IDC_STEP4_LABEL                 2007
#define IDC_STEP5_LABEL                 2008
// This is the only label OnCtlColor draws in the orange version colour. The other labels it
// handles keep their own text colour.
#define IDC_VERSION_LABEL               2024

// ---- wizard step 1 (CChooseType)
#define IDC_START_INFRASTRUCTURE        1002
#define IDC_START_ADHOC                 1003
#define IDC_INFRASTRUCTURE_FRAME        2009
#define IDC_ADHOC_FRAME                 2010

// ---- shared by several windows
#define IDC_BACK                        1016
#define IDC_NEXT                        1017   // Next, Complete or Save in the wizard
#define IDC_SSID                        1020
#define IDC_KEY                         1029
#define IDC_KEY_CONFIRM                 1033
#define IDC_SERVER_KIT                  1034
#define IDC_SERVER_FTP                  1035
#define IDC_TITLE                       1040
#define IDC_ANONYMOUS                   1061
#define IDC_TIPS_FRAME                  2001

// ---- wizard step 2 (CInfrasConfig)
#define IDC_IP_AUTO                     1005
#define IDC_IP_MANUAL                   1006
#define IDC_IP_ADDRESS_LABEL            1008
#define IDC_SUBNET_MASK_LABEL           1009
#define IDC_IP_ADDRESS                  1010
#define IDC_SUBNET_MASK                 1011
#define IDC_GATEWAY_LABEL               1012
#define IDC_GATEWAY                     1013
// This shares 1043 with IDC_EXPORT of the existing-profiles window. A value may repeat across
// windows only as long as the two controls never sit in the same window.
#define IDC_NETWORK_LIST                1043
#define IDC_SSID_LABEL                  1054
#define IDC_TIPS_TEXT                   2000
#define IDC_RF_CHANNEL_LABEL            2020
#define IDC_RF_CHANNEL                  2021
#define IDC_RF_NOTICE                   2022

// ---- wizard step 3 (CInfrasSecurity)
#define IDC_SECURITY_WPA2               1021
#define IDC_SECURITY_WPA                1022
#define IDC_SECURITY_SHARED             1023
#define IDC_SECURITY_OPEN               1024
#define IDC_ENCRYPTION_NONE             1044
#define IDC_ENCRYPTION_WEP              1046
#define IDC_ENCRYPTION_TKIP             1047
#define IDC_ENCRYPTION_AES              1048
#define IDC_KEY_LENGTH                  1050
// This shares 1051 with IDC_CONFIRM_LIST of step 5. Step 3 and step 5 are separate pages, so the
// two controls must stay in different windows.
#define IDC_KEY_CONFIRM_LENGTH          1051
#define IDC_PASSWORD_ENABLE             1052
#define IDC_PASSWORD_DISABLE            1053
#define IDC_KEY_HEX                     1064
#define IDC_KEY_ASCII                   1065
#define IDC_SECURITY_TIPS_TEXT          2002

// ---- wizard step 4 (CInfraFTP)
#define IDC_UPLOAD_PATH                 1030
#define IDC_SERVER_PORT                 1031
#define IDC_FTP_ID                      1036
#define IDC_FTP_PASSWORD                1038
#define IDC_FTP_PASSWORD_LABEL          1062
#define IDC_FTP_ID_LABEL                1063
// This shares 1076 with IDC_TEST of the existing-profiles window, which is a different page.
#define IDC_BROWSE                      1076
#define IDC_UPLOAD_PATH_LABEL           1077
#define IDC_FTP_TIPS_TEXT               2003
#define IDC_SETTING_FRAME               2011

// ---- wizard step 5 (CConfirm)
#define IDC_PROFILE_NAME                1032
#define IDC_CONFIRM_LIST                1051
// This shares 1060 with IDC_KEY_CONFIRM_LABEL of the network key dialog, which is a separate
// window.
#define IDC_CONFIRM_TIPS_TEXT           1060

// ---- existing profiles window (CExistingFile)
#define IDC_EXPORT                      1043
#define IDC_IMPORT                      1045
#define IDC_PORT_NUMBER                 1049
#define IDC_PROFILE_LIST                1066
#define IDC_DELETE                      1068
#define IDC_EDIT                        1069
#define IDC_UP                          1072
#define IDC_DOWN                        1075
#define IDC_TEST                        1076
#define IDC_DETAILS_LIST                2017
#define IDC_PROGRESS                    2018
#define IDC_EXPORTING_LABEL             2019

// ---- edit profile dialog (CEditProfileDlg)
#define IDC_SERVER_IP_LABEL             1014
#define IDC_SERVER_IP                   1015
#define IDC_EDIT_SERVER_PORT            1037
#define IDC_EDIT_FTP_ID                 1039
#define IDC_EDIT_FTP_PASSWORD           1042
#define IDC_CREATE_INFRA_AUTO           1070
#define IDC_CREATE_INFRA_MANUAL         1071
#define IDC_CREATE_ADHOC                1073
#define IDC_SAVE                        1074
// The four frames of the edit profile dialog take the run 2030 to 2033, clear of the other
// windows' 2000-range ids.
#define IDC_EDIT_CREATE_FRAME           2030
#define IDC_EDIT_IP_FRAME               2031
#define IDC_EDIT_SECURITY_FRAME         2032
#define IDC_EDIT_UPLOAD_FRAME           2033

// ---- network key dialog (CPassword)
#define IDC_CONNECT                     1055
#define IDC_CANCEL                      1057
#define IDC_STATUS_LINE                 1058
#define IDC_KEY_LABEL                   1059
#define IDC_KEY_CONFIRM_LABEL           1060
