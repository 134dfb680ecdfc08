# shellcheck shell=bash
# An exclusive lock on a file for the rest of the script that takes it, so
# that two runs sharing a folder (the Qt for Windows cache, a checkout's build
# trees) take turns instead of destroying each other's work. The lock goes
# with the script's end, however it ends, killed too, as the kernel closes
# its descriptor.
#   lock_wait FILE WHO

# Takes the lock on FILE, saying on standard error, as WHO, that it waits
# while another run holds it.
lock_wait() {
    local file=$1 who=$2
    exec {rolvant_lock_fd}>>"$file"
    if ! flock --nonblock "$rolvant_lock_fd"; then
        echo "$who: another run holds $file; waiting for it to end" >&2
        flock "$rolvant_lock_fd"
    fi
}
