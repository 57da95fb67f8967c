-- The sentence database "stratova_languages.sqlite": one row per sentence, read by position.
-- The names of the two text columns are the names of the language folders.
CREATE TABLE Sentences (
    ID INTEGER PRIMARY KEY,
    Francais TEXT,
    English TEXT
);
