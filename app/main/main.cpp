// The game's entry point; the entry function proper lives in app/.
int main() { return 0; }
