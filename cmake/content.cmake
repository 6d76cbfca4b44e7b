# Turns content/ into build/content/.
