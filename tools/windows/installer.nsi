; The setup of Brenk Rudida for 64-bit Windows, made by tools/windows/package.sh with Debian's makensis,
; which passes:
;   VERSION      the program's version (3.0)
;   STAGE        the folder whose content is installed (the zip's top folder)
;   ICON         the program's .ico
;   FILES_NSH    File commands for everything in STAGE
;   UNFILES_NSH  Delete and RMDir commands for the same, deepest first
;   SIZE_KB      the installed size in KiB
;   OUTFILE      the setup to write
;
; Installs for the current user (no administrator; %LOCALAPPDATA%\Programs\Brenk Rudida) or for all users
; (Program Files, administrator), as NSIS's MultiUser header does it. Silent: /S with /CurrentUser (the
; default) or /AllUsers, and /D=FOLDER last to choose the folder. The uninstaller takes /S, the same two,
; and /RemoveSettings, which removes the user's settings too.

Unicode true
; A 64-bit setup: the program needs 64-bit Windows anyway, and runs where 32-bit programs cannot.
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma

!define APP_NAME "Brenk Rudida"
!define APP_EXE "brenk-rudida.exe"
!define PUBLISHER "The Brenk Rudida developers"
; The registry's names of the program: its entry in "Apps & features" and its file type.
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\BrenkRudida"
!define PROGID "BrenkRudida.TackleTable"
!define FOLDER_VERB "Software\Classes\Directory\shell\BrenkRudida"
!define UNINSTALLER "uninstall.exe"

Name "${APP_NAME} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${APP_NAME} ${VERSION}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "${APP_NAME}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${APP_NAME} ${VERSION} Setup"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "${PUBLISHER}, MIT License"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${APP_NAME}"
; A new setup goes where the last one went, in the same mode.
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include nsDialogs.nsh
!include x64.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Start ${APP_NAME}"
!define MUI_FINISHPAGE_RUN_FUNCTION StartProgram
!insertmacro MUI_PAGE_FINISH

UninstPage custom un.SettingsPage un.SettingsPageLeave
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

Var RemoveSettings
Var RemoveSettingsBox

Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_OK|MB_ICONSTOP "${APP_NAME} needs a 64-bit Windows."
        Abort
    ${EndIf}
    ; /D=FOLDER, which NSIS puts in $INSTDIR before this, wins over MultiUser's folder for the mode.
    StrCpy $R9 $INSTDIR
    !insertmacro MULTIUSER_INIT
    ${If} $R9 != ""
        StrCpy $INSTDIR $R9
    ${EndIf}
FunctionEnd

; As the Start menu entry starts it: in the sample tables, opening the folder last opened instead.
Function StartProgram
    SetOutPath "$INSTDIR\sample\tables"
    Exec '"$INSTDIR\${APP_EXE}" --desktop'
FunctionEnd

Section "Install"
    !include "${FILES_NSH}"
    SetOutPath "$INSTDIR"
    File "/oname=brenk-rudida.ico" "${ICON}"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"

    ; The Start menu entry works in the sample tables, which the program shows until another folder is opened.
    SetOutPath "$INSTDIR\sample\tables"
    CreateShortcut "$SMPROGRAMS\${APP_NAME}.lnk" "$INSTDIR\${APP_EXE}" "--desktop" "$INSTDIR\brenk-rudida.ico" 0
    SetOutPath "$INSTDIR"

    ; "Open with" for table files and folders. The program's own file type is offered beside whatever the
    ; user has, and becomes the default of .st3 only when .st3 has none.
    WriteRegStr SHCTX "Software\Classes\Applications\${APP_EXE}" "FriendlyAppName" "${APP_NAME}"
    WriteRegStr SHCTX "Software\Classes\Applications\${APP_EXE}\DefaultIcon" "" "$INSTDIR\brenk-rudida.ico"
    WriteRegStr SHCTX "Software\Classes\Applications\${APP_EXE}\SupportedTypes" ".st3" ""
    WriteRegStr SHCTX "Software\Classes\Applications\${APP_EXE}\shell\open\command" "" '"$INSTDIR\${APP_EXE}" "%1"'
    WriteRegStr SHCTX "Software\Classes\${PROGID}" "" "FS2 tackle table"
    WriteRegStr SHCTX "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\brenk-rudida.ico"
    WriteRegStr SHCTX "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\${APP_EXE}" "%1"'
    WriteRegStr SHCTX "Software\Classes\.st3\OpenWithProgids" "${PROGID}" ""
    ReadRegStr $0 HKCU "Software\Classes\.st3" ""
    ReadRegStr $1 HKLM "Software\Classes\.st3" ""
    ${If} $0 == ""
    ${AndIf} $1 == ""
        WriteRegStr SHCTX "Software\Classes\.st3" "" "${PROGID}"
    ${EndIf}
    WriteRegStr SHCTX "${FOLDER_VERB}" "" "Open with ${APP_NAME}"
    WriteRegStr SHCTX "${FOLDER_VERB}" "Icon" "$INSTDIR\brenk-rudida.ico"
    WriteRegStr SHCTX "${FOLDER_VERB}\command" "" '"$INSTDIR\${APP_EXE}" "%1"'

    ; "Apps & features". The uninstaller is told the mode it was installed in.
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP_NAME}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\brenk-rudida.ico"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S /$MultiUser.InstallMode'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1

    ; SHCNE_ASSOCCHANGED: Explorer reads the file types anew.
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Function un.onInit
    ; The uninstaller runs from a copy in the temporary folder, with the installed folder in $INSTDIR;
    ; MultiUser's registry look-up must not move it elsewhere.
    StrCpy $R9 $INSTDIR
    !insertmacro MULTIUSER_UNINIT
    StrCpy $INSTDIR $R9
    ${GetParameters} $0
    ; Started without /CurrentUser or /AllUsers (from its folder, say): the mode of the install it belongs to.
    StrCpy $2 0
    ClearErrors
    ${GetOptions} $0 "/CurrentUser" $1
    ${IfNot} ${Errors}
        StrCpy $2 1
    ${EndIf}
    ClearErrors
    ${GetOptions} $0 "/AllUsers" $1
    ${IfNot} ${Errors}
        StrCpy $2 1
    ${EndIf}
    ${If} $2 == 0
        ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
        ${If} $1 == $INSTDIR
            Call un.MultiUser.InstallMode.AllUsers
        ${Else}
            Call un.MultiUser.InstallMode.CurrentUser
        ${EndIf}
        StrCpy $INSTDIR $R9
    ${EndIf}
    ClearErrors
    ${GetOptions} $0 "/RemoveSettings" $1
    ${IfNot} ${Errors}
        StrCpy $RemoveSettings 1
    ${Else}
        StrCpy $RemoveSettings 0
    ${EndIf}
FunctionEnd

; The confirmation page, with the choice to remove the settings too (off unless asked for).
Function un.SettingsPage
    !insertmacro MUI_HEADER_TEXT "Uninstall ${APP_NAME}" "Remove ${APP_NAME} from your computer."
    nsDialogs::Create 1018
    Pop $0
    ${NSD_CreateLabel} 0 0 100% 24u "${APP_NAME} will be removed from the following folder. Click Uninstall to start.$\r$\n$INSTDIR"
    Pop $0
    ${NSD_CreateLabel} 0 36u 100% 30u "Your settings (the game folder and the tables folder last opened, in fsinfo.ini) stay, for a later install, unless you remove them too."
    Pop $0
    ${NSD_CreateCheckbox} 0 72u 100% 12u "&Remove my settings"
    Pop $RemoveSettingsBox
    ${If} $RemoveSettings == 1
        ${NSD_Check} $RemoveSettingsBox
    ${EndIf}
    GetDlgItem $0 $HWNDPARENT 1
    SendMessage $0 ${WM_SETTEXT} 0 "STR:&Uninstall"
    nsDialogs::Show
FunctionEnd

Function un.SettingsPageLeave
    ${NSD_GetState} $RemoveSettingsBox $0
    ${If} $0 == ${BST_CHECKED}
        StrCpy $RemoveSettings 1
    ${Else}
        StrCpy $RemoveSettings 0
    ${EndIf}
FunctionEnd

Section "Uninstall"
    ; Only what the setup installed: a fsinfo.ini that the program keeps beside itself stays with its
    ; folder unless the settings go too.
    !include "${UNFILES_NSH}"
    Delete "$INSTDIR\brenk-rudida.ico"
    Delete "$INSTDIR\${UNINSTALLER}"
    Delete "$SMPROGRAMS\${APP_NAME}.lnk"

    DeleteRegKey SHCTX "Software\Classes\Applications\${APP_EXE}"
    DeleteRegKey SHCTX "Software\Classes\${PROGID}"
    DeleteRegValue SHCTX "Software\Classes\.st3\OpenWithProgids" "${PROGID}"
    DeleteRegKey /ifempty /ifnovalues SHCTX "Software\Classes\.st3\OpenWithProgids"
    ReadRegStr $0 SHCTX "Software\Classes\.st3" ""
    ${If} $0 == "${PROGID}"
        DeleteRegValue SHCTX "Software\Classes\.st3" ""
    ${EndIf}
    DeleteRegKey /ifempty /ifnovalues SHCTX "Software\Classes\.st3"
    DeleteRegKey SHCTX "${FOLDER_VERB}"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

    ${If} $RemoveSettings == 1
        Delete "$INSTDIR\fsinfo.ini"
        ; The settings are the user's own, whichever mode the program was installed in.
        SetShellVarContext current
        RMDir /r "$APPDATA\${APP_NAME}"
    ${EndIf}
    RMDir "$INSTDIR"
SectionEnd
