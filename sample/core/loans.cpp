namespace vasko {}
