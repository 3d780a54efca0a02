// The windows of the program are added here.
