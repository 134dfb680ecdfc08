; Rolvant's Windows installer: a 64-bit, per-machine NSIS installer in Polish.
; packaging/windows/installer.sh runs makensis with these defined:
;   VERSION  the program's version, as 1.0.0
;   FILES    an include file with the macros InstallFiles, RemoveFiles and
;            CheckFiles, made from what cmake --install put in place, so that
;            the uninstaller removes what was put there and nothing else
;   OUTFILE  the installer to write
; /S installs silently with the default choices, and uninstalls silently.
; Neither the installer nor the uninstaller changes anything while Rolvant
; runs: interactively they say so and offer to try again; silently they
; exit with status 3. A file that cannot be written or removed stops them
; with a non-zero status, before anything is changed where it can be told.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true
; Where a file cannot be written, stop (Retry or Cancel): never skip it.
AllowSkipFiles off

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include Sections.nsh
!include "${FILES}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Rolvant"
!define PUBLISHER "Twórcy programu Rolvant"
; The named mutex the program holds while it runs.
!define RUNNING_MUTEX "Rolvant.Running"

Name "Rolvant"
Caption "Instalator programu Rolvant"
UninstallCaption "Deinstalator programu Rolvant"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Rolvant"
BrandingText "Rolvant ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1045 "ProductName" "Rolvant"
VIAddVersionKey /LANG=1045 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "FileDescription" "Instalator programu Rolvant"
VIAddVersionKey /LANG=1045 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1045 "LegalCopyright" "© 2026 ${PUBLISHER}, licencja MIT"

!define MUI_ICON "${__FILEDIR__}/../../assets/rolvant.ico"
!define MUI_UNICON "${__FILEDIR__}/../../assets/rolvant.ico"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Uruchom program Rolvant"
!define MUI_FINISHPAGE_RUN_FUNCTION RunAsUser
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"

; Stops, with status 3, while Rolvant runs; interactively it first says so
; and offers to try again once the program is closed. Retry goes to a named
; label, as LogicLib's loop expands to more lines than a count could know.
!macro RefuseWhileRunning
    ${Do}
        System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p .r0'
        ${If} $0 = 0
            ${Break}
        ${EndIf}
        System::Call 'kernel32::CloseHandle(p r0)'
        ${If} ${Silent}
            SetErrorLevel 3
            Quit
        ${EndIf}
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Program Rolvant jest uruchomiony. Zamknij go i wybierz „Ponów próbę” albo wybierz „Anuluj”; nic nie zostanie zmienione." IDRETRY retry
        SetErrorLevel 3
        Quit
        retry:
    ${Loop}
!macroend

; Sets $R9 to the first file of the installed program that cannot be opened
; for writing (one that is in use), or to "" when every one can.
!macro IfLocked FILE
    ${If} $R9 == ""
    ${AndIf} ${FileExists} "${FILE}"
        ClearErrors
        FileOpen $R8 "${FILE}" a
        ${If} ${Errors}
            StrCpy $R9 "${FILE}"
        ${Else}
            FileClose $R8
        ${EndIf}
    ${EndIf}
!macroend
!macro FindLockedFile UN
    Function ${UN}FindLockedFile
        StrCpy $R9 ""
        !insertmacro CheckFiles
    FunctionEnd
!macroend
!insertmacro FindLockedFile ""
!insertmacro FindLockedFile "un."

Section "Rolvant" SectionProgram
    SectionIn RO
    SetShellVarContext all

    Call FindLockedFile
    ${If} $R9 != ""
        MessageBox MB_OK|MB_ICONSTOP "Plik $R9 jest w użyciu, więc nie można go zastąpić. Nic nie zostało zmienione." /SD IDOK
        SetErrorLevel 4
        Quit
    ${EndIf}

    ; An earlier version goes first, through its own uninstaller, waited for
    ; where it is (_?=), so that nothing it had and this one has not is left
    ; behind. If it fails, the earlier version stays as it is, and listed.
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
    ${AndIf} ${FileExists} "$0\uninstall.exe"
        ClearErrors
        ExecWait '"$0\uninstall.exe" /S _?=$0' $1
        ${If} ${Errors}
        ${OrIf} $1 != 0
            MessageBox MB_OK|MB_ICONSTOP "Nie udało się odinstalować poprzedniej wersji programu Rolvant (kod $1). Nic więcej nie zostało zmienione." /SD IDOK
            SetErrorLevel 5
            Quit
        ${EndIf}
        Delete "$0\uninstall.exe"
        RMDir "$0"
    ${EndIf}

    SetOutPath "$INSTDIR"
    !insertmacro InstallFiles
    WriteUninstaller "$INSTDIR\uninstall.exe"
    SetOutPath "$INSTDIR"
    CreateShortcut "$SMPROGRAMS\Rolvant.lnk" "$INSTDIR\rolvant.exe"

    ; The entry in Windows' list of installed programs.
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Rolvant"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\rolvant.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ; The size Windows lists, in KiB, only where it could be worked out.
    ClearErrors
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    ${IfNot} ${Errors}
        WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
    ${EndIf}
SectionEnd

Section /o "Skrót na pulpicie" SectionDesktop
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    CreateShortcut "$DESKTOP\Rolvant.lnk" "$INSTDIR\rolvant.exe"
SectionEnd

Function .onInit
    !insertmacro RefuseWhileRunning
    ; An upgrade keeps what the user chose before: the folder (from the
    ; uninstall entry) and the desktop shortcut. The folder is read here
    ; rather than by InstallDirRegKey, which ends it with a backslash that the
    ; folder page would show, as Windows never writes a folder.
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
        StrCpy $INSTDIR $0
    ${EndIf}
    SetShellVarContext all
    ${If} ${FileExists} "$DESKTOP\Rolvant.lnk"
        !insertmacro SelectSection ${SectionDesktop}
    ${EndIf}
FunctionEnd

; The finish page's "Uruchom program Rolvant": Explorer starts the program as
; the signed-in user, not with the installer's administrator rights.
Function RunAsUser
    Exec '"$WINDIR\explorer.exe" "$INSTDIR\rolvant.exe"'
FunctionEnd

Function un.onInit
    !insertmacro RefuseWhileRunning
FunctionEnd

; Removes exactly what was installed; the folder goes only if nothing else,
; such as a user's own file, is left in it.
Section "Uninstall"
    SetShellVarContext all
    Call un.FindLockedFile
    ${If} $R9 != ""
        MessageBox MB_OK|MB_ICONSTOP "Plik $R9 jest w użyciu, więc nie można go usunąć. Nic nie zostało zmienione." /SD IDOK
        SetErrorLevel 4
        Quit
    ${EndIf}
    Delete "$SMPROGRAMS\Rolvant.lnk"
    Delete "$DESKTOP\Rolvant.lnk"
    !insertmacro RemoveFiles
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
