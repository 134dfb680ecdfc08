// An older version's uninstaller that fails, as one whose files are damaged
// would: it changes nothing and ends with a status that is not 0.
int main()
{
    return 7;
}
