; setup.exe of the ZEL PC Kit: installs the programs, the receiving service
; and everything Windows needs around it; upgrades an installed kit in place;
; its uninstaller removes all of it but the user's profiles and received files.
;
; Built by make-setup.sh, which defines:
;   STAGE     folder holding the kit as it ships
;   FILES     include file of InstallFile lines, one per shipped file
;   CHECKFILES include file of CheckFileFree lines, one per shipped file
;   UNFILES   include file of RemoveFile / RemoveFolder lines
;   OUTFILE   the setup program to write
;
; Silent use:  setup.exe /S [/D=C:\folder]     uninstall.exe /S
; Every step is written to setup.log in the install folder (the uninstaller
; writes "ZEL PC Kit uninstall.log" in the temporary folder).

Unicode false
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include LogicLib.nsh
!include WinVer.nsh
!include FileFunc.nsh

!define PRODUCT "ZEL PC Kit"
!define MAKER "Pelu"
!define VERSION "1.0.2.3"
!define SERVICE "ZEL904Svc"
!define RSV_KEY "SOFTWARE\Pelu\ZEL PC Kit 1.0\RSV_Path"
!define EVENT_KEY "SYSTEM\CurrentControlSet\Services\Eventlog\Application\ZEL904Svc"
!define SERVICE_KEY "SYSTEM\CurrentControlSet\Services\ZEL904Svc"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\ZEL PC Kit"
!define MENU_FOLDER "$SMPROGRAMS\ZEL PC Kit"
!define MENU_LINK "$SMPROGRAMS\ZEL PC Kit\ZEL PC Kit.lnk"
!define RULE_NOTIFY "ZEL904 notify listener"
!define RULE_SERVER "ZEL904 receiving server"
; Service states as QueryServiceStatus reports them; 0 here: not installed.
!define SVC_MISSING 0
!define SVC_STOPPED 1
!define SVC_RUNNING 4
; Exit codes of a silent run.
!define EXIT_REFUSED 3
!define EXIT_FAILED 4

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES\${MAKER}\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails show
ShowUninstDetails show
AllowSkipFiles on

VIProductVersion "${VERSION}"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "CompanyName" "${MAKER}"
VIAddVersionKey "FileDescription" "${PRODUCT} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "${MAKER}"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Var LogFile     ; where Log appends
Var SvcTool     ; an RcvService.exe to install, start, stop and remove with
Var SvcPath     ; the program path the service manager must hold
Var FailText    ; what went wrong, for the closing message
Var WasRunning  ; 1 when setup stopped the installed kit's service

; ---------------------------------------------------------------------------
; Helpers shared by setup and uninstaller (each defined twice, the
; uninstaller's copy with the "un." prefix NSIS requires).

!macro LOG text
  Push "${text}"
  Call ${__LOG_PREFIX}WriteLog
!macroend

!macro RemoveFile folder name
  Delete "$INSTDIR${folder}\${name}"
!macroend

!macro RemoveFolder folder
  RMDir "$INSTDIR${folder}"
!macroend

!macro DEFINE_HELPERS prefix
  ; Appends the text on the stack to the log and to the details list.
  ; Clears the error flag: log before a step, test the flag right after it.
  Function ${prefix}WriteLog
    Exch $0
    Push $1
    DetailPrint "$0"
    ClearErrors
    FileOpen $1 "$LogFile" a
    ${IfNot} ${Errors}
      FileSeek $1 0 END
      FileWrite $1 "$0$\r$\n"
      FileClose $1
    ${EndIf}
    Pop $1
    Pop $0
  FunctionEnd

  ; The service's state through the service manager: pushes 0 when it is
  ; not installed, otherwise its current state.
  Function ${prefix}ServiceState
    Push $0
    Push $1
    Push $2
    Push $3
    StrCpy $3 ${SVC_MISSING}
    System::Call 'advapi32::OpenSCManagerA(p 0, p 0, i 1) p.r0'
    ${If} $0 P<> 0
      System::Call 'advapi32::OpenServiceA(p r0, t "${SERVICE}", i 4) p.r1'
      ${If} $1 P<> 0
        System::Call '*(i, i, i, i, i, i, i) p.r2'
        System::Call 'advapi32::QueryServiceStatus(p r1, p r2) i'
        System::Call '*$2(i, i .r3)'
        System::Free $2
        System::Call 'advapi32::CloseServiceHandle(p r1)'
      ${EndIf}
      System::Call 'advapi32::CloseServiceHandle(p r0)'
    ${EndIf}
    StrCpy $0 $3
    Pop $3
    Pop $2
    Pop $1
    Exch $0
  FunctionEnd

  ; Waits up to 20 s for the state on the stack; pushes 1 when it came.
  Function ${prefix}WaitForServiceState
    Exch $0
    Push $1
    Push $2
    StrCpy $2 0
    ${Do}
      Call ${prefix}ServiceState
      Pop $1
      ${If} $1 = $0
        StrCpy $2 1
        ${Break}
      ${EndIf}
      IntOp $2 $2 - 1
      ${If} $2 < -80
        StrCpy $2 0
        ${Break}
      ${EndIf}
      Sleep 250
    ${Loop}
    StrCpy $0 $2
    Pop $2
    Pop $1
    Exch $0
  FunctionEnd

  ; Runs $SvcTool with the switch on the stack; logs the command line.
  Function ${prefix}RunSvcTool
    Exch $0
    Push $1
    !insertmacro LOG "  run: $\"$SvcTool$\" $0"
    ClearErrors
    ExecWait '"$SvcTool" $0' $1
    ${If} ${Errors}
      !insertmacro LOG "  could not run $SvcTool"
    ${EndIf}
    Pop $1
    Pop $0
  FunctionEnd

  ; Stops the service when it runs; pushes 1 when it is stopped afterwards.
  Function ${prefix}StopService
    Push $0
    Call ${prefix}ServiceState
    Pop $0
    ${If} $0 = ${SVC_MISSING}
    ${OrIf} $0 = ${SVC_STOPPED}
      StrCpy $0 1
    ${Else}
      !insertmacro LOG "Stopping the service ${SERVICE} (state $0)"
      Push "-k"
      Call ${prefix}RunSvcTool
      Push ${SVC_STOPPED}
      Call ${prefix}WaitForServiceState
      Pop $0
    ${EndIf}
    Exch $0
  FunctionEnd

  ; Stops and removes the service; pushes 1 when it is gone.
  Function ${prefix}RemoveService
    Push $0
    Call ${prefix}ServiceState
    Pop $0
    ${If} $0 = ${SVC_MISSING}
      StrCpy $0 1
    ${Else}
      Call ${prefix}StopService
      Pop $0
      !insertmacro LOG "Removing the service ${SERVICE}"
      Push "-u"
      Call ${prefix}RunSvcTool
      Push ${SVC_MISSING}
      Call ${prefix}WaitForServiceState
      Pop $0
    ${EndIf}
    Exch $0
  FunctionEnd

  ; Runs one firewall command (on the stack) and logs its exit code and output.
  Function ${prefix}Netsh
    Exch $0
    Push $1
    Push $2
    !insertmacro LOG "  netsh $0"
    nsExec::ExecToStack '"$SYSDIR\netsh.exe" $0'
    Pop $1
    Pop $2
    !insertmacro LOG "  exit code $1: $2"
    StrCpy $0 $1
    Pop $2
    Pop $1
    Exch $0
  FunctionEnd

  ; Removes the firewall exceptions of the two receiving programs.
  Function ${prefix}RemoveFirewallExceptions
    Push $0
    !insertmacro LOG "Removing the firewall exceptions"
    ${If} ${AtLeastWinVista}
      Push 'advfirewall firewall delete rule name="${RULE_NOTIFY}"'
      Call ${prefix}Netsh
      Pop $0
      Push 'advfirewall firewall delete rule name="${RULE_SERVER}"'
      Call ${prefix}Netsh
      Pop $0
    ${Else}
      Push 'firewall delete allowedprogram program="$INSTDIR\RcvNotify.exe"'
      Call ${prefix}Netsh
      Pop $0
      Push 'firewall delete allowedprogram program="$INSTDIR\PlRcv.exe"'
      Call ${prefix}Netsh
      Pop $0
    ${EndIf}
    Pop $0
  FunctionEnd

  ; Everything the kit put into Windows, but the files: service, firewall,
  ; event source, the service's setting and the Start-menu entry.
  ; Pushes 1 when the service is gone.
  Function ${prefix}RemoveRegistration
    Push $0
    Call ${prefix}RemoveService
    Pop $0
    ${If} $0 <> 1
      !insertmacro LOG "The service ${SERVICE} could not be removed"
    ${EndIf}
    Call ${prefix}RemoveFirewallExceptions
    !insertmacro LOG "Removing the event source, the service's setting and the Start-menu entry"
    DeleteRegKey HKLM "${EVENT_KEY}"
    DeleteRegKey HKLM "SOFTWARE\${MAKER}\${PRODUCT} 1.0"
    DeleteRegKey /ifempty HKLM "SOFTWARE\${MAKER}"
    Delete "${MENU_LINK}"
    RMDir "${MENU_FOLDER}"
    Exch $0
  FunctionEnd

  ; Removes the shipped files and the folders they were in, when empty.
  Function ${prefix}RemoveFiles
    !insertmacro LOG "Removing the kit's files from $INSTDIR"
    !include "${UNFILES}"
    Delete "$INSTDIR\uninstall.exe"
  FunctionEnd
!macroend

!define __LOG_PREFIX ""
!insertmacro DEFINE_HELPERS ""
!undef __LOG_PREFIX
!define __LOG_PREFIX "un."
!insertmacro DEFINE_HELPERS "un."
!undef __LOG_PREFIX
!define __LOG_PREFIX ""

; ---------------------------------------------------------------------------
; Setup

; A file that cannot be opened for writing (in use, or a folder of that
; name) fails the install here, before NSIS would ask whether to retry.
!macro InstallFile folder name
  SetOutPath "$INSTDIR${folder}"
  StrCpy $1 ok
  ClearErrors
  FileOpen $0 "$INSTDIR${folder}\${name}" a
  ${If} ${Errors}
    StrCpy $1 failed
  ${Else}
    FileClose $0
    ClearErrors
    File "/oname=$INSTDIR${folder}\${name}" "${STAGE}${folder}\${name}"
    ${If} ${Errors}
      StrCpy $1 failed
    ${EndIf}
  ${EndIf}
  ${If} $1 == failed
    StrCpy $FailText "$INSTDIR${folder}\${name} could not be written"
    Call FailInstall
  ${EndIf}
!macroend

; A kit file that is there but cannot be opened for writing (one of the
; kit's programs still running, or a folder of that name) ends setup before
; anything is replaced: an upgrade that failed half-way would be undone and
; leave no kit at all.
!macro CheckFileFree folder name
  ${If} ${FileExists} "$INSTDIR${folder}\${name}"
    ClearErrors
    FileOpen $0 "$INSTDIR${folder}\${name}" a
    ${If} ${Errors}
      StrCpy $FailText "$INSTDIR${folder}\${name}"
      Call RefuseBusyFile
    ${Else}
      FileClose $0
    ${EndIf}
  ${EndIf}
!macroend

Function .onInit
  SetShellVarContext all
  StrCpy $0 fits
  ${IfNot} ${AtLeastWinXP}
    StrCpy $0 older
  ${ElseIf} ${IsWinXP}
  ${AndIfNot} ${AtLeastServicePack} 3
    StrCpy $0 older
  ${EndIf}
  ${If} $0 == older
    MessageBox MB_OK|MB_ICONSTOP "${PRODUCT} needs Windows XP with Service Pack 3 or a later Windows." /SD IDOK
    SetErrorLevel ${EXIT_REFUSED}
    Quit
  ${EndIf}
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 != "Admin"
    MessageBox MB_OK|MB_ICONSTOP "${PRODUCT} installs a Windows service: run setup as an administrator." /SD IDOK
    SetErrorLevel ${EXIT_REFUSED}
    Quit
  ${EndIf}
FunctionEnd

; Undoes the whole installation (the user's profiles and received files are
; never touched), says what failed and ends setup.
Function FailInstall
  !insertmacro LOG "FAILED: $FailText"
  !insertmacro LOG "Undoing the installation"
  Call RemoveRegistration
  Pop $0
  ${If} $0 <> 1
    StrCpy $FailText "$FailText; the service ${SERVICE} could not be removed either: remove it with $\"RcvService -u$\""
  ${EndIf}
  Call RemoveFiles
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  !insertmacro LOG "Setup failed; the kit is not installed"
  MessageBox MB_OK|MB_ICONSTOP "${PRODUCT} could not be installed:$\r$\n$FailText.$\r$\n$\r$\nThe kit is not installed; the steps are listed in $LogFile." /SD IDOK
  SetErrorLevel ${EXIT_FAILED}
  Quit
FunctionEnd

; Ends setup before any file was replaced: the installed kit stays as it
; was, its service running again if setup had stopped it.
Function RefuseBusyFile
  !insertmacro LOG "FAILED: $FailText could not be written; nothing was changed"
  ${If} $WasRunning == 1
    !insertmacro LOG "Starting the service ${SERVICE} again"
    Push "-s"
    Call RunSvcTool
  ${EndIf}
  MessageBox MB_OK|MB_ICONSTOP "${PRODUCT} could not be installed: $FailText is in use or cannot be written.$\r$\nClose the kit's programs and run setup again.$\r$\n$\r$\nNothing was changed; the steps are listed in $LogFile." /SD IDOK
  SetErrorLevel ${EXIT_FAILED}
  Quit
FunctionEnd

; The command line the service manager must hold: the service host's path,
; in quotes when it holds a blank (as RcvService -i writes it).
Function ExpectedServicePath
  Push $0
  Push $1
  Push $2
  StrCpy $SvcPath "$INSTDIR\RcvService.exe"
  StrCpy $0 0
  ${Do}
    StrCpy $1 $SvcPath 1 $0
    ${If} $1 == ""
      ${Break}
    ${EndIf}
    ${If} $1 == " "
      StrCpy $SvcPath '"$SvcPath"'
      ${Break}
    ${EndIf}
    IntOp $0 $0 + 1
  ${Loop}
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

Function AddFirewallException
  ; $R1 rule name, $R2 program, $R3 protocol, $R4 port
  ${If} ${AtLeastWinVista}
    Push 'advfirewall firewall delete rule name="$R1"'
    Call Netsh
    Pop $0
    Push 'advfirewall firewall add rule name="$R1" dir=in action=allow program="$R2" protocol=$R3 localport=$R4 remoteip=localsubnet profile=any enable=yes'
  ${Else}
    Push 'firewall add allowedprogram program="$R2" name="$R1" mode=ENABLE scope=SUBNET profile=ALL'
  ${EndIf}
  Call Netsh
  Pop $0
  ${If} $0 != 0
    StrCpy $FailText "the firewall exception for $R2 ($R3 $R4) could not be added (netsh exit code $0); is the Windows Firewall service running?"
    Call FailInstall
  ${EndIf}
FunctionEnd

Section "ZEL PC Kit"
  SetShellVarContext all
  ClearErrors
  CreateDirectory "$INSTDIR"
  ${IfNot} ${FileExists} "$INSTDIR\*.*"
    MessageBox MB_OK|MB_ICONSTOP "${PRODUCT} could not be installed: the folder $INSTDIR could not be created." /SD IDOK
    SetErrorLevel ${EXIT_FAILED}
    Quit
  ${EndIf}
  StrCpy $LogFile "$INSTDIR\setup.log"
  Delete "$LogFile"
  !insertmacro LOG "${PRODUCT} ${VERSION} setup into $INSTDIR"
  Call ExpectedServicePath

  ; A service host to work with before the files are in place.
  InitPluginsDir
  File "/oname=$PLUGINSDIR\RcvService.exe" "${STAGE}\RcvService.exe"
  StrCpy $SvcTool "$PLUGINSDIR\RcvService.exe"

  ; An installed kit: its service is stopped before its files are replaced.
  ; Nothing has changed yet if that fails.
  StrCpy $WasRunning 0
  Call ServiceState
  Pop $0
  ${If} $0 <> ${SVC_MISSING}
    !insertmacro LOG "The service ${SERVICE} is installed (state $0): upgrading"
    ${If} $0 <> ${SVC_STOPPED}
      StrCpy $WasRunning 1
    ${EndIf}
    Call StopService
    Pop $0
    ${If} $0 <> 1
      !insertmacro LOG "FAILED: the running service ${SERVICE} could not be stopped; nothing was changed"
      MessageBox MB_OK|MB_ICONSTOP "${PRODUCT} could not be upgraded: the running service ${SERVICE} could not be stopped.$\r$\nNothing was changed; the steps are listed in $LogFile." /SD IDOK
      SetErrorLevel ${EXIT_FAILED}
      Quit
    ${EndIf}
    !insertmacro LOG "The service ${SERVICE} is stopped"
  ${EndIf}

  !insertmacro LOG "Checking that the kit's files can be replaced"
  !include "${CHECKFILES}"
  !insertmacro LOG "Copying the kit's files"
  !include "${FILES}"
  ClearErrors
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ${If} ${Errors}
    StrCpy $FailText "$INSTDIR\uninstall.exe could not be written"
    Call FailInstall
  ${EndIf}

  !insertmacro LOG "Writing RSV_Path = $INSTDIR\RcvNotify.exe"
  ClearErrors
  WriteRegStr HKLM "${RSV_KEY}" "RSV_Path" "$INSTDIR\RcvNotify.exe"
  ${If} ${Errors}
    StrCpy $FailText "the registry value HKLM\${RSV_KEY}\RSV_Path could not be written"
    Call FailInstall
  ${EndIf}

  !insertmacro LOG "Registering the event source ${SERVICE}"
  ClearErrors
  WriteRegExpandStr HKLM "${EVENT_KEY}" "EventMessageFile" "$INSTDIR\RcvService.exe"
  WriteRegDWORD HKLM "${EVENT_KEY}" "TypesSupported" 7
  ${If} ${Errors}
    StrCpy $FailText "the event source ${SERVICE} could not be registered"
    Call FailInstall
  ${EndIf}

  ; The service: kept when it already runs this program, else made anew.
  StrCpy $SvcTool "$INSTDIR\RcvService.exe"
  ReadRegStr $1 HKLM "${SERVICE_KEY}" "ImagePath"
  Call ServiceState
  Pop $0
  ${If} $0 <> ${SVC_MISSING}
  ${AndIf} $1 != $SvcPath
    !insertmacro LOG "The service ${SERVICE} runs $1: installing it anew"
    Call RemoveService
    Pop $0
    ${If} $0 <> 1
      StrCpy $FailText "the old service ${SERVICE} could not be removed"
      Call FailInstall
    ${EndIf}
  ${EndIf}
  Call ServiceState
  Pop $0
  ${If} $0 = ${SVC_MISSING}
    !insertmacro LOG "Installing the service ${SERVICE}"
    Push "-i"
    Call RunSvcTool
    Call ServiceState
    Pop $0
    ${If} $0 = ${SVC_MISSING}
      StrCpy $FailText "the service ${SERVICE} could not be installed"
      Call FailInstall
    ${EndIf}
  ${EndIf}
  ReadRegStr $1 HKLM "${SERVICE_KEY}" "ImagePath"
  !insertmacro LOG "The service ${SERVICE} runs $1"
  ${If} $1 != $SvcPath
    StrCpy $FailText "the service ${SERVICE} runs $1 instead of $SvcPath"
    Call FailInstall
  ${EndIf}

  !insertmacro LOG "Adding the firewall exceptions for the local subnet"
  StrCpy $R1 "${RULE_NOTIFY}"
  StrCpy $R2 "$INSTDIR\RcvNotify.exe"
  StrCpy $R3 "UDP"
  StrCpy $R4 "8001"
  Call AddFirewallException
  StrCpy $R1 "${RULE_SERVER}"
  StrCpy $R2 "$INSTDIR\PlRcv.exe"
  StrCpy $R3 "TCP"
  StrCpy $R4 "8000"
  Call AddFirewallException

  !insertmacro LOG "Adding the Start-menu entry"
  ClearErrors
  CreateDirectory "${MENU_FOLDER}"
  SetOutPath "$INSTDIR"   ; the application loads its cursor from its working folder
  CreateShortCut "${MENU_LINK}" "$INSTDIR\ZEL.exe" "" "$INSTDIR\ZEL.exe" 0
  ${If} ${Errors}
    StrCpy $FailText "the Start-menu entry ${MENU_LINK} could not be made"
    Call FailInstall
  ${EndIf}

  !insertmacro LOG "Adding the entry in Add or Remove Programs"
  ClearErrors
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${MAKER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\ZEL.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${If} ${Errors}
    StrCpy $FailText "the entry in Add or Remove Programs could not be written"
    Call FailInstall
  ${EndIf}

  ; Last, so that a failure before leaves no running service behind.
  !insertmacro LOG "Starting the service ${SERVICE}"
  Push "-s"
  Call RunSvcTool
  Push ${SVC_RUNNING}
  Call WaitForServiceState
  Pop $0
  ${If} $0 <> 1
    StrCpy $FailText "the service ${SERVICE} did not start"
    Call FailInstall
  ${EndIf}
  !insertmacro LOG "The service ${SERVICE} runs"
  !insertmacro LOG "${PRODUCT} ${VERSION} is installed"
SectionEnd

; ---------------------------------------------------------------------------
; Uninstaller

!undef __LOG_PREFIX
!define __LOG_PREFIX "un."

Function un.onInit
  SetShellVarContext all
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 != "Admin"
    MessageBox MB_OK|MB_ICONSTOP "${PRODUCT} removes a Windows service: run the uninstaller as an administrator." /SD IDOK
    SetErrorLevel ${EXIT_REFUSED}
    Quit
  ${EndIf}
FunctionEnd

Section "Uninstall"
  SetShellVarContext all
  StrCpy $LogFile "$TEMP\${PRODUCT} uninstall.log"
  Delete "$LogFile"
  !insertmacro LOG "${PRODUCT} ${VERSION}: removing from $INSTDIR"
  StrCpy $SvcTool "$INSTDIR\RcvService.exe"
  Call un.RemoveRegistration
  Pop $0
  ${If} $0 <> 1
    !insertmacro LOG "FAILED: the service ${SERVICE} could not be removed; the files are kept"
    MessageBox MB_OK|MB_ICONSTOP "The service ${SERVICE} could not be stopped and removed, so the kit's files were kept.$\r$\nThe steps are listed in $LogFile." /SD IDOK
    SetErrorLevel ${EXIT_FAILED}
    Quit
  ${EndIf}
  Call un.RemoveFiles
  Delete "$INSTDIR\setup.log"
  RMDir "$INSTDIR"
  ; The maker's folder of the default place, once nothing else is in it.
  ${GetParent} "$INSTDIR" $0
  ${GetFileName} $0 $1
  ${If} $1 == "${MAKER}"
    RMDir "$0"
  ${EndIf}
  ${If} ${FileExists} "$INSTDIR\*.*"
    !insertmacro LOG "Files that were not the kit's are left in $INSTDIR"
  ${EndIf}
  !insertmacro LOG "${PRODUCT} is removed; profiles and received files are kept"
  ; Last: the entry's going tells that the uninstaller is done.
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
